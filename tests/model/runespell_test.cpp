/*
 * Checks the arithmetic behind rune spells: which projection a set of elements gives, and the
 * skill, cost, failure chance, damage, radius, duration and aiming that follow. A Runespell holds
 * a projection, an imperative, a form and a level, while failure also reads the player's stats
 * from p_ptr. The expected numbers are exact, so a change to a formula shows up here.
 */
#include "model/runespell.h"

#include "model/player.h"

#include <gtest/gtest.h>

namespace {

// These are indices into r_imperatives.
constexpr int minimized = 0, lengthened = 1, compressed = 2, moderate = 3, maximized = 6, enhanced = 7;

TEST(Runespell, EveryPairOfElementsHasItsProjection) {
    // The loops also pair each element with itself, which leaves a single flag.
    for (const r_element& first : r_elements)
        for (const r_element& second : r_elements)
            EXPECT_NE(flags_to_projection(first.flag | second.flag), NO_RUNE_INDEX) << first.name << second.name;

    EXPECT_EQ(flags_to_projection(0x0C), PROJ_TIME);
    // Three flags at once have no projection.
    EXPECT_EQ(flags_to_projection(0x07), NO_RUNE_INDEX);
}

TEST(Runespell, TheWeakestElementSetsTheSkill) {
    p_ptr->s_info[96].value = 30999;
    p_ptr->s_info[100].value = 12000;
    p_ptr->s_info[101].value = -5000;

    // Thousandths are cut off, so 30999 gives 30. Of two elements the lower skill counts, here 12,
    // and a negative value counts as 0.
    EXPECT_EQ(rspell_skill(flags_to_elements(0x01)), 30);
    EXPECT_EQ(rspell_skill(flags_to_elements(0x11)), 12);
    EXPECT_EQ(rspell_skill(flags_to_elements(0x21)), 0);
}

TEST(Runespell, CostIsBetweenOneAndSeventyFive) {
    // The first and last case sit on the two limits, and the middle one lies between them.
    EXPECT_EQ(rspell_cost({PROJ_LIGHT, minimized, FORM_BOLT, 0}), 1);
    EXPECT_EQ(rspell_cost({PROJ_LIGHT, compressed, FORM_BALL, 25}), 20);
    EXPECT_EQ(rspell_cost({PROJ_LIGHT, enhanced, FORM_WAVE, 60}), 75);
}

TEST(Runespell, FailureLiesBetweenWhatTheStatsAllowAndNinetyFive) {
    const Runespell spell{PROJ_LIGHT, maximized, FORM_BOLT, 20};
    p_ptr->stat_ind[A_INT] = 25;
    p_ptr->stat_ind[A_DEX] = 10;
    EXPECT_EQ(rspell_fail(spell, 10, 0), 18);
    // The last argument is added on top: 18 + 35 = 53.
    EXPECT_EQ(rspell_fail(spell, 10, 35), 53);
    EXPECT_EQ(rspell_fail(spell, 15, 0), 5);
    EXPECT_EQ(rspell_fail(spell, -30, 0), 95);

    // Neither index is a usable stat, so the lookup has to hold them within its table. The low end
    // leaves 95 and the high end allows 0.
    p_ptr->stat_ind[A_INT] = p_ptr->stat_ind[A_DEX] = -1;
    EXPECT_EQ(rspell_fail(spell, 15, 0), 95);
    p_ptr->stat_ind[A_INT] = p_ptr->stat_ind[A_DEX] = 999;
    EXPECT_EQ(rspell_fail(spell, 15, 0), 0);
}

TEST(Runespell, SignsHaveRulesOfTheirOwn) {
    // A fixed roll makes the durations repeatable.
    constexpr int roll = 7;
    const struct {
        int projection, imperative, skill, damage, radius, duration;
    } cases[] = {
        {PROJ_NEXUS, moderate, 10, 21, 5, 15},   {PROJ_NEXUS, 4, 50, 71, 25, 45},
        {PROJ_GRAVITY, moderate, 50, 66, 6, 35}, {PROJ_TIME, moderate, 20, 6, 2, 27},
        {PROJ_TIME, enhanced, 20, 70, 2, 20},    {PROJ_FORCE, maximized, 50, 20, 4, 7},
        {PROJ_WATER, minimized, 5, 70, 1, 9},    {PROJ_WATER, enhanced, 20, 32, 2, 27},
        {PROJ_INERTIA, moderate, 20, 32, 2, 7},  {PROJ_DARKNESS, enhanced, 20, 43, 2, 7},
        {PROJ_FIRE, lengthened, 50, 101, 4, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(r_imperatives[c.imperative].name) + " " + r_projections[c.projection].name.data());
        const Runespell sign{c.projection, c.imperative, FORM_SIGN, c.skill};
        EXPECT_EQ(rspell_damage(sign).fixed, c.damage);
        EXPECT_EQ(rspell_radius(sign), c.radius);
        EXPECT_EQ(rspell_duration(sign, roll), c.duration);
    }
}

TEST(Runespell, OnlySomeSpellsAreAimed) {
    const struct {
        uint16_t elements, modifiers;
        bool aimed;
    } cases[] = {
        {0x01, 0x0801, true}, {0x01, 0x8004, true},  {0x01, 0x0802, true},  {0x01, 0x8002, false}, {0x05, 0x8008, true},
        {0x24, 0x8008, true}, {0x05, 0x0808, false}, {0x01, 0x8008, false}, {0x05, 0x8020, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rspell_needs_direction(c.elements, c.modifiers), c.aimed) << c.elements << " " << c.modifiers;
}

} // namespace
