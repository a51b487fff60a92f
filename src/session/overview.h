// The screen that lists the account's characters.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct ListedCharacter {
    int16_t mode = 0;   // BIRTH_ bits
    std::string colour; // a colour escape
    std::string name;
    int16_t level = 0;
    int16_t race = 0;
    int16_t pclass = 0;
    std::string location;
};

/// The most characters per account on this server, those in dedicated slots included.
int max_cpa();

/// Lets the player pick a character or name a new one, and leaves the name in cname.
void choose_character(std::span<const ListedCharacter> list);
