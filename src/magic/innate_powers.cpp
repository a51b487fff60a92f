#include "magic/innate_powers.h"

#include "core/numbers.h"
#include "model/player.h"

#include <algorithm>

namespace {

constexpr bool aimed = true, unaimed = false;
constexpr magic_type unused{"XXX", aimed, 0, 0};

/// By the stat_ind of intelligence: the percentage of a power's failure that remains.
constexpr std::array<int, 38> adj_int_pow{250, 210, 190, 160, 140, 120, 110, 100, 100, 95, 90, 85, 80,
                                          75,  70,  65,  61,  57,  53,  49,  45,  41,  38, 35, 32, 29,
                                          27,  25,  23,  21,  19,  17,  15,  14,  13,  12, 11, 10};

} // namespace

// clang-format off
constexpr std::array<magic_type, 96> innate_powers{{
    // innate_spells[0]
    {"Shriek", unaimed, 2, 0},
    {"Negate magic", unaimed, 0, 0},
    unused,
    {"Fire Rocket", aimed, 60, 70},
    {"Arrow", aimed, 2, 5},
    {"Shot", aimed, 2, 6},
    {"Bolt", aimed, 2, 7},
    {"Missile", aimed, 3, 9},
    {"Breathe Acid", aimed, 10, 20},
    {"Breathe Lightning", aimed, 10, 20},
    {"Breathe Fire", aimed, 10, 20},
    {"Breathe Cold", aimed, 10, 20},
    {"Breathe Poison", aimed, 13, 25},
    {"Breathe Nether", aimed, 22, 35},
    {"Breathe Lite", aimed, 10, 20},
    {"Breathe Darkness", aimed, 10, 20},
    {"Breathe Confusion", aimed, 10, 25},
    {"Breathe Sound", aimed, 14, 30},
    {"Breathe Chaos", aimed, 25, 40},
    {"Breathe Disenchantment", aimed, 28, 45},
    {"Breathe Nexus", aimed, 20, 45},
    {"Breathe Time", aimed, 30, 50},
    {"Breathe Inertia", aimed, 25, 35},
    {"Breathe Gravity", aimed, 25, 35},
    {"Breathe Shards", aimed, 15, 25},
    {"Breathe Plasma", aimed, 25, 30},
    {"Breathe Force", aimed, 30, 40},
    {"Breathe Mana", aimed, 35, 45},
    {"Breathe Disintegration", aimed, 50, 70},
    {"Breathe Toxic Waste", aimed, 27, 40},
    {"Ghastly Moan", unaimed, 0, 0},
    {"Throw Boulder", aimed, 2, 15},

    // innate_spells[1]
    {"Acid Ball", aimed, 8, 10},
    {"Lightning Ball", aimed, 8, 10},
    {"Fire Ball", aimed, 8, 10},
    {"Cold Ball", aimed, 8, 10},
    {"Poison Ball", aimed, 11, 20},
    {"Nether Ball", aimed, 25, 40},
    {"Water Ball", aimed, 17, 30},
    {"Mana Storm", aimed, 45, 50},
    {"Darkness Storm", aimed, 20, 0},
    {"Drain Mana", aimed, 0, 0},
    {"Mind Blast", aimed, 15, 13},
    {"Brain Smash", aimed, 25, 15},
    {"Cause Wounds", aimed, 3, 15},
    {"XXX", aimed, 6, 20},
    {"Ball Toxic Waste", aimed, 30, 30},
    {"Raw Chaos", aimed, 45, 40},
    {"Acid Bolt", aimed, 4, 13},
    {"Lightning Bolt", aimed, 3, 13},
    {"Fire Bolt", aimed, 4, 13},
    {"Cold Bolt", aimed, 3, 13},
    {"Poison Bolt", aimed, 5, 16},
    {"Nether Bolt", aimed, 15, 20},
    {"Water Bolt", aimed, 13, 18},
    {"Mana Bolt", aimed, 20, 25},
    {"Plasma Bolt", aimed, 15, 18},
    {"Ice Bolt", aimed, 10, 15},
    {"Magic Missile", aimed, 2, 5},
    {"Scare", aimed, 3, 8},
    {"Blind", aimed, 5, 8},
    {"Confusion", aimed, 5, 8},
    {"Slow", aimed, 7, 10},
    {"Paralyze", aimed, 5, 10},

    // innate_spells[2]
    {"Haste Self", unaimed, 10, 20},
    {"Hand of Doom", aimed, 100, 80},
    {"Heal", unaimed, 10, 20},
    unused,
    {"Blink", unaimed, 5, 15},
    {"Teleport", unaimed, 20, 30},
    unused,
    unused,
    {"Teleport To", aimed, 20, 30},
    {"Teleport Away", aimed, 25, 30},
    {"Teleport Level", unaimed, 30, 60},
    unused,
    {"Darkness", unaimed, 6, 8},
    {"Trap Creation", unaimed, 15, 25},
    {"Cause Amnesia", aimed, 25, 35},
    unused, unused, unused, unused, unused, unused, unused, unused, unused,
    unused, unused, unused, unused, unused, unused, unused, unused,
}};
// clang-format on

int innate_failure(const magic_type& power) {
    return std::clamp(power.sfail * nearest_entry(adj_int_pow, p_ptr->stat_ind[A_INT]) / 100, 1, 99);
}
