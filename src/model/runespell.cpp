/*
 * Works out what a rune spell needs, costs and does, from the constant tables and the player's
 * skill, stats and condition. Flag words are first turned into table indices, which a Runespell
 * carries together with its skill; the other functions look up those rows and scale their ranges.
 * No state is kept here. rspell_fail takes the results of rspell_diff and rspell_penalty, and
 * rspell_diff takes a level such as rspell_level gives, so these are worked out in that order.
 */
#include "model/runespell.h"

#include "core/numbers.h"
#include "model/player.h"
#include "model/skills.h"
#include "model/spells.h"

#include <algorithm>

// Every division truncates where the server's does, so no formula here may be simplified.

namespace {

constexpr int FULL_SKILL = 50;
// The weight at which a range reaches its `max` at FULL_SKILL; a heavier projection goes beyond
// it.
constexpr int FULL_WEIGHT = 1200;
constexpr int MAX_DIFF = 15;

int index_where(const auto& table, auto matches) {
    const auto found = std::ranges::find_if(table, matches);
    return found == table.end() ? NO_RUNE_INDEX : static_cast<int>(found - table.begin());
}

const r_imperative& imperative_of(const Runespell& spell) { return nearest_entry(r_imperatives, spell.imperative); }

// The inner division leaves whole steps, each worth 120. Weight 600 gives 2700 / 1050 = 2, so (2 +
// 4) * 120 + 150 = 870; the table's weights end up between 630 and 1350.
int weight_factor(const Runespell& spell) {
    const int weight = nearest_entry(r_projections, spell.projection).weight;
    return ((weight - 150) * 6 / 1050 + 4) * FULL_WEIGHT / 10 + 150;
}

/// The part of `amount` that the skill has earned.
int earned(const Runespell& spell, int amount) { return spell.skill * amount / FULL_SKILL; }

// Only the part above `min` is weighted. Bolt dice {3, 53} at skill 25 and weight 1350 give 3 + 25
// * 1350 / 1200 = 31.
int grown(const Runespell& spell, RuneRange range, int weight = FULL_WEIGHT) {
    return range.min + earned(spell, range.max - range.min) * weight / FULL_WEIGHT;
}

/// Both intelligence and dexterity count.
int by_casting_stats(const auto& table) {
    // The sum is divided once, so the remainders of both stats count together: 10 and 3 give 755 /
    // 100 = 7.
    return (nearest_entry(table, p_ptr->stat_ind[A_INT]) * 65 + nearest_entry(table, p_ptr->stat_ind[A_DEX]) * 35) /
           100;
}

/// Some signs have a power of their own in place of the damage.
int sign_power(const Runespell& spell, int damage) {
    const int factor = imperative_of(spell).damage;
    const auto power = [&](int base, int least, int most) { return std::clamp(base * factor / 10, least, most); };

    // When enhanced, only time has its own power: skill 20 gives 70, and the limit of 100 is
    // reached at skill 50.
    if (spell.enhanced()) return spell.projection == PROJ_TIME ? power(spell.skill + 50, 50, 100) : damage;
    switch (spell.projection) {
    case PROJ_TIME: return power(earned(spell, 15), 1, 10);
    case PROJ_FORCE: return power(earned(spell, 20), 1, 20);
    case PROJ_WATER: return power(earned(spell, 700), 70, 700);
    default: return damage;
    }
}

// The result is not yet within limits; rspell_duration clamps it, also when it is the bare dice
// roll.
int sign_duration(const Runespell& spell, int base, int dice) {
    const int of = spell.projection;
    if (of == PROJ_FORCE || of == (spell.enhanced() ? PROJ_DARKNESS : PROJ_INERTIA)) return dice;

    const bool adds_dice = is_one_of(of, PROJ_LIGHTNING, PROJ_FIRE, PROJ_FROST, PROJ_ACID, PROJ_POISON, PROJ_PLASMA) ||
                           (spell.enhanced() ? is_one_of(of, PROJ_CHAOS, PROJ_WATER) : of == PROJ_TIME);
    return adds_dice ? base + dice : base;
}

} // namespace

// The indices come in table order, and bits that belong to no element are ignored: 0x11 gives 0
// and 4.
std::vector<int> flags_to_elements(uint16_t element_flags) {
    std::vector<int> elements;
    for (int element = 0; element < std::ssize(r_elements); element++) {
        if (element_flags & r_elements[element].flag) elements.push_back(element);
    }
    return elements;
}

// The form's bits lie below 0x0100 and cannot match here. If several imperative flags are set, the
// first in the table wins.
int flags_to_imperative(uint16_t modifier_flags) {
    return index_where(r_imperatives, [=](const r_imperative& entry) { return modifier_flags & entry.flag; });
}

// The whole word must be equal, not just share a bit: 0x03 is confusion, but three elements such
// as 0x07 give NO_RUNE_INDEX.
int flags_to_projection(uint16_t element_flags) {
    return index_where(r_projections, [=](const r_projection& entry) { return element_flags == entry.flags; });
}

int rspell_skill(std::span<const int> elements) {
    // Each element can only lower this start value, which is also the result for an empty list.
    int skill = UINT8_MAX;
    for (int element : elements) skill = std::clamp<int>(get_skill(r_elements[element].skill), 0, skill);
    return skill;
}

// `type` indexes r_types directly, here and in the functions below, so it must be a valid form.
int rspell_level(const Runespell& spell) { return imperative_of(spell).level + r_types[spell.type].level; }

// Equal skill and level give 1; the cap is reached when the skill is 14 above the level.
int rspell_diff(int skill, int level) { return std::min(skill - level + 1, MAX_DIFF); }

// A minimized bolt at skill 0 comes to 1 * 6 / 10 = 0 and is raised to 1; an enhanced wave at
// skill 50 comes to 50 * 15 / 10 = 75, the upper limit.
int rspell_cost(const Runespell& spell) {
    return std::clamp(grown(spell, r_types[spell.type].cost) * imperative_of(spell).cost / 10, 1, 75);
}

int rspell_penalty() { return (p_ptr->blind ? 10 : 0) + stun_penalty(p_ptr->stun); }

int rspell_fail(const Runespell& spell, int diff, int penalty) {
    // Each point of `diff` below MAX_DIFF adds 3 percent, and each step from adj_mag_stat takes 3
    // off. With diff 1, a moderate imperative, no penalty and 7 steps, this is 42 + 5 - 18 = 29.
    const int fail =
        (MAX_DIFF - diff) * 3 + 5 + imperative_of(spell).fail + penalty + 3 * (1 - by_casting_stats(adj_mag_stat));
    // The cap comes last, so a stat floor of 99 still ends at MAX_FAILURE.
    return std::min(std::max(fail, by_casting_stats(adj_mag_fail)), MAX_FAILURE);
}

RuneDamage rspell_damage(const Runespell& spell) {
    const r_type& form = r_types[spell.type];
    const int weight = weight_factor(spell) * imperative_of(spell).damage / 10;
    const int fixed = grown(spell, form.damage, weight);
    // The casts keep the low eight bits of dice and sides; `fixed` stays whole, since a ball's
    // range alone goes up to 784.
    return {.dice = static_cast<uint8_t>(grown(spell, form.dice, weight)),
            .sides = static_cast<uint8_t>(grown(spell, form.sides, weight)),
            .fixed = spell.type == FORM_SIGN ? sign_power(spell, fixed) : fixed};
}

int rspell_radius(const Runespell& spell) {
    // The imperative's damage factor plays no part here; its radius is added before clamping, so a
    // form without a radius range still gets at least 1.
    const int radius =
        std::clamp(grown(spell, r_types[spell.type].radius, weight_factor(spell)) + imperative_of(spell).radius, 1, 5);
    if (spell.type != FORM_SIGN) return radius;
    // For these signs the radius only scales another figure, which may be 0 at low skill. Moderate
    // gravity at skill 50 has radius 3 and gives 10 * 3 / 5 = 6.
    if (is_one_of(spell.projection, PROJ_GRAVITY, PROJ_SHARDS)) return earned(spell, 10) * radius / 5;
    if (spell.projection == PROJ_NEXUS) return std::clamp(earned(spell, 25) * radius / 5, 5, 25);
    return radius;
}

int rspell_duration(const Runespell& spell, int dice) {
    const int base = grown(spell, r_types[spell.type].duration) * imperative_of(spell).duration / 10;
    // A lengthened sign at skill 50 has a base of 35 * 15 / 10 = 52, cut to 50; forms without a
    // duration range come out as 3.
    return std::clamp(spell.type == FORM_SIGN ? sign_duration(spell, base, dice) : base, 3, 50);
}

bool rspell_needs_direction(uint16_t element_flags, uint16_t modifier_flags) {
    const auto has_form = [=](int form) { return modifier_flags & r_types[form].flag; };
    if (has_form(FORM_BOLT) || has_form(FORM_BALL)) return true;
    // The enhanced imperative swaps the rule: a cloud then needs no direction, while a sign may.
    if (!(modifier_flags & r_imperatives[IMPERATIVE_ENHANCED].flag)) return has_form(FORM_CLOUD);
    return has_form(FORM_SIGN) &&
           is_one_of(flags_to_projection(element_flags), PROJ_INERTIA, PROJ_GRAVITY, PROJ_SOUND, PROJ_SHARDS);
}
