// The powers of monsters, which a mimic gains with their form. The tables are the server's.
#pragma once

#include <array>
#include <string_view>

struct magic_type {
    std::string_view name;
    bool uses_dir;
    int smana; // its cost
    int sfail; // its chance of failure, before intelligence counts
};

/// One for each bit of the player's innate_spells.
extern const std::array<magic_type, 96> innate_powers;

/// The chance in percent that the player fails to use a power.
int innate_failure(const magic_type& power);
