// Finding a school spell by its name, in whichever book holds it.
#pragma once

#include <optional>
#include <string_view>

struct SpellChoice {
    int book; // its slot
    int spell;
};

bool may_cast(int spell);

/// Some spells come in ranks, such as "Manathrust II". A name without a rank, or the beginning of one,
/// finds the highest rank that the player may cast.
std::optional<SpellChoice> find_spell_named(std::string_view typed);
