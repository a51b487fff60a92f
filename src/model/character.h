// Who the character is: its name and the choices made at birth.
#pragma once

#include "model/player.h"

#include <array>
#include <cstdint>
#include <string>

/// The bits of the sex and mode words.
enum {
    BIRTH_MALE = 0x01,
    BIRTH_HARD = 0x02,
    BIRTH_NO_GHOST = 0x04,
    BIRTH_EVERLASTING = 0x08,
    BIRTH_PVP = 0x10,
    BIRTH_FRUIT_BAT = 0x20,
    BIRTH_DED_IDDC = 0x40,
    BIRTH_DED_PVP = 0x80,
    BIRTH_HELLISH = BIRTH_HARD | BIRTH_NO_GHOST,
};

struct BirthChoices {
    int16_t sex = 0;
    int16_t race = 0;
    int16_t pclass = 0;
    int16_t trait = 0;
    std::array<int16_t, STAT_COUNT> stat_order{};
};

/// Chosen during creation, and later set by the server, whose indices may lie outside its own tables.
inline BirthChoices character;

/// The server may set this to anything of up to 79 characters.
inline std::string cname;
