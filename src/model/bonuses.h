// What each piece of equipment, and the character itself, adds to its powers.
#pragma once

#include <array>
#include <cstdint>

struct boni_col {
    int8_t spd, slth, srch, infr, lite, dig, blow, crit, shot, migh, mxhp, mxmp, luck;
    int8_t pstr, pint, pwis, pdex, pcon, pchr;
    std::array<uint8_t, 13> cb; // flags; the character sheet knows which symbol each one gets
    uint8_t color;
    char symbol; // 0 for none
};

/// The equipment slots come first.
constexpr int BONI_OF_CHARACTER = 14;

inline std::array<boni_col, BONI_OF_CHARACTER + 1> csheet_boni;
