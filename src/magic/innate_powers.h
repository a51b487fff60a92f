// The powers of monsters, which a mimic gains with their form. The tables are the server's.
#pragma once

#include <array>
#include <string_view>

struct InnatePower {
    std::string_view name;
    bool uses_dir;
    int smana;
    int sfail;
};

/// One for each bit of the player's innate_spells.
extern const std::array<InnatePower, 96> innate_powers;

/// The chance in percent that the player fails to use a power.
int innate_failure(const InnatePower& power);
