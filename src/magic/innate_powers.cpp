/*
 * Holds the fixed table of monster powers and works out how often the player fails with one. A
 * power's place in the table is its bit in innate_spells, 32 to a word, so Heal at place 66 is bit
 * 2 of the third word, and entries must not be moved or dropped. The header's extern declaration
 * has to come before the definition, or the constexpr table would have internal linkage and other
 * files could not use it.
 */
#include "magic/innate_powers.h"

#include "core/numbers.h"
#include "model/player.h"

#include <algorithm>

namespace {

// Names for the uses_dir column. For an AIMED power the mimic's menu asks for a direction, if the
// server takes one, and for an UNAIMED one it sends 0.
constexpr bool AIMED = true, UNAIMED = false;
// Fills the bits that have no power, so that those behind them keep their places. Without the one
// after Negate magic, Fire Rocket would slip from place 3 to 2, and every later bit would get the
// name and cost of its neighbour.
constexpr magic_type UNUSED{"XXX", AIMED, 0, 0};

/// By the stat_ind of intelligence: the percentage of a power's failure that remains.
constexpr std::array<int, 38> adj_int_pow{250, 210, 190, 160, 140, 120, 110, 100, 100, 95, 90, 85, 80,
                                          75,  70,  65,  61,  57,  53,  49,  45,  41,  38, 35, 32, 29,
                                          27,  25,  23,  21,  19,  17,  15,  14,  13,  12, 11, 10};

} // namespace

// clang-format off
constexpr std::array<magic_type, 96> innate_powers{{
    // innate_spells[0]
    {"Shriek", UNAIMED, 2, 0},
    {"Negate magic", UNAIMED, 0, 0},
    UNUSED,
    {"Fire Rocket", AIMED, 60, 70},
    {"Arrow", AIMED, 2, 5},
    {"Shot", AIMED, 2, 6},
    {"Bolt", AIMED, 2, 7},
    {"Missile", AIMED, 3, 9},
    {"Breathe Acid", AIMED, 10, 20},
    {"Breathe Lightning", AIMED, 10, 20},
    {"Breathe Fire", AIMED, 10, 20},
    {"Breathe Cold", AIMED, 10, 20},
    {"Breathe Poison", AIMED, 13, 25},
    {"Breathe Nether", AIMED, 22, 35},
    {"Breathe Lite", AIMED, 10, 20},
    {"Breathe Darkness", AIMED, 10, 20},
    {"Breathe Confusion", AIMED, 10, 25},
    {"Breathe Sound", AIMED, 14, 30},
    {"Breathe Chaos", AIMED, 25, 40},
    {"Breathe Disenchantment", AIMED, 28, 45},
    {"Breathe Nexus", AIMED, 20, 45},
    {"Breathe Time", AIMED, 30, 50},
    {"Breathe Inertia", AIMED, 25, 35},
    {"Breathe Gravity", AIMED, 25, 35},
    {"Breathe Shards", AIMED, 15, 25},
    {"Breathe Plasma", AIMED, 25, 30},
    {"Breathe Force", AIMED, 30, 40},
    {"Breathe Mana", AIMED, 35, 45},
    {"Breathe Disintegration", AIMED, 50, 70},
    {"Breathe Toxic Waste", AIMED, 27, 40},
    {"Ghastly Moan", UNAIMED, 0, 0},
    {"Throw Boulder", AIMED, 2, 15},

    // innate_spells[1]
    {"Acid Ball", AIMED, 8, 10},
    {"Lightning Ball", AIMED, 8, 10},
    {"Fire Ball", AIMED, 8, 10},
    {"Cold Ball", AIMED, 8, 10},
    {"Poison Ball", AIMED, 11, 20},
    {"Nether Ball", AIMED, 25, 40},
    {"Water Ball", AIMED, 17, 30},
    {"Mana Storm", AIMED, 45, 50},
    {"Darkness Storm", AIMED, 20, 0},
    {"Drain Mana", AIMED, 0, 0},
    {"Mind Blast", AIMED, 15, 13},
    {"Brain Smash", AIMED, 25, 15},
    {"Cause Wounds", AIMED, 3, 15},
    {"XXX", AIMED, 6, 20},
    {"Ball Toxic Waste", AIMED, 30, 30},
    {"Raw Chaos", AIMED, 45, 40},
    {"Acid Bolt", AIMED, 4, 13},
    {"Lightning Bolt", AIMED, 3, 13},
    {"Fire Bolt", AIMED, 4, 13},
    {"Cold Bolt", AIMED, 3, 13},
    {"Poison Bolt", AIMED, 5, 16},
    {"Nether Bolt", AIMED, 15, 20},
    {"Water Bolt", AIMED, 13, 18},
    {"Mana Bolt", AIMED, 20, 25},
    {"Plasma Bolt", AIMED, 15, 18},
    {"Ice Bolt", AIMED, 10, 15},
    {"Magic Missile", AIMED, 2, 5},
    {"Scare", AIMED, 3, 8},
    {"Blind", AIMED, 5, 8},
    {"Confusion", AIMED, 5, 8},
    {"Slow", AIMED, 7, 10},
    {"Paralyze", AIMED, 5, 10},

    // innate_spells[2]
    {"Haste Self", UNAIMED, 10, 20},
    {"Hand of Doom", AIMED, 100, 80},
    {"Heal", UNAIMED, 10, 20},
    UNUSED,
    {"Blink", UNAIMED, 5, 15},
    {"Teleport", UNAIMED, 20, 30},
    UNUSED,
    UNUSED,
    {"Teleport To", AIMED, 20, 30},
    {"Teleport Away", AIMED, 25, 30},
    {"Teleport Level", UNAIMED, 30, 60},
    UNUSED,
    {"Darkness", UNAIMED, 6, 8},
    {"Trap Creation", UNAIMED, 15, 25},
    {"Cause Amnesia", AIMED, 25, 35},
    UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED,
    UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED,
}};
// clang-format on

int innate_failure(const magic_type& power) {
    // Multiplying before dividing drops the fraction only once: 20 at 38 percent gives 760 / 100,
    // so 7. The clamp leaves a chance of either outcome: Negate magic with its 0 becomes 1, and a
    // base of 40 at 250 percent becomes 99 instead of 100.
    return std::clamp(power.sfail * nearest_entry(adj_int_pow, p_ptr->stat_ind[A_INT]) / 100, 1, 99);
}
