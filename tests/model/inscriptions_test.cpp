/*
 * Checks which tag an item gets from the automatic inscription rules, given its name and what is
 * already written on it. Rules are tried from index 0 upwards, and a match counts only if the
 * existing inscription may be replaced. A leading ! makes a rule forcing, which lifts that limit.
 */
#include "model/inscriptions.h"

#include "model/items.h"
#include "support/rig.h"

namespace {

constexpr auto NOTHING = std::nullopt;

std::optional<std::string> tag_for(std::string name, bool force = false) {
    inventory_name[0] = name;
    return auto_inscription_for(0, force);
}

// A question mark separates segments that must appear one after the other. "Light?ght" fails
// because ght would have to be found again behind Light. A question mark at the front or doubled
// in the middle does no harm, but one at the end makes the pattern fail.
TEST(Inscriptions, SegmentsMatchInOrderAndWithoutOverlap) {
    const std::pair<const char*, bool> patterns[]{
        {"Cure Light", true},   {"cure", false}, {"Cure?Wounds", true}, {"Wounds?Cure", false},
        {"Light?ght", false},   {"?Cure", true}, {"Cure??Light", true}, {"Cure?", false},
        {"Wounds?good}", true}, {"}??", false},  {"!", true},           {"!Scroll", false},
    };
    for (const auto& [pattern, matches] : patterns) {
        auto_inscription_rules[0] = {pattern, "@q1"};
        EXPECT_EQ(tag_for("a Potion of Cure Light Wounds {good}").has_value(), matches) << pattern;
    }
}

TEST(Inscriptions, OrdinaryRulesReplaceOnlyWhatTheServerWrote) {
    // Index 7 shows that the empty rules before it do not end the search.
    auto_inscription_rules[7] = {"Potion", "@q1"};

    for (std::string group : {"", "{cursed}", "{on sale}", "{stolen}", "{25% off}"})
        EXPECT_EQ(tag_for("a Potion {good} " + group), "@q1") << group;
    EXPECT_EQ(tag_for("a Potion"), NOTHING);
    EXPECT_EQ(tag_for("a Potion {good} {mine}"), NOTHING);
    EXPECT_EQ(tag_for("a Potion {good} {mine}", true), "@q1");
}

TEST(Inscriptions, AForcingRuleReplacesAnythingButItsOwnTag) {
    auto_inscription_rules[0] = {"Potion", "@q1"};
    auto_inscription_rules[1] = {"!Potion", "@q2"};

    // The ordinary rule 0 may not replace {mine}, so the search goes on to rule 1.
    EXPECT_EQ(tag_for("a Potion {good} {mine}"), "@q2");
    EXPECT_EQ(tag_for("a Potion {good} {@q2}"), NOTHING);
    EXPECT_EQ(tag_for("a Potion {good}"), "@q1");
}

TEST(Inscriptions, TheMarkedPartOfANameCountsAsWriting) {
    // Offset 2 and length 3 mark "Red" within the name.
    inventory_inscription[0] = 2;
    inventory_inscription_len[0] = 3;
    auto_inscription_rules[0] = {"Potion", "@q1"};
    EXPECT_EQ(tag_for("a Red Potion {good}"), NOTHING);

    auto_inscription_rules[0] = {"!Potion", "x#Red"};
    // The x in braces and the marked Red together already make up x#Red, so there is nothing to
    // change.
    EXPECT_EQ(tag_for("a Red Potion {good} {x}"), NOTHING);
    EXPECT_EQ(tag_for("a Red Potion {good}"), "x#Red");

    // An offset past the end and a negative length must not be used to cut the name.
    inventory_inscription[0] = 150;
    inventory_inscription_len[0] = -1;
    EXPECT_EQ(tag_for("a Red Potion {{"), "x#Red");
}

TEST(Inscriptions, ARuleThatImitatesTheServerEndsTheSearch) {
    auto_inscription_rules[1] = {"Potion", "@q1"};
    for (const char* tag : {"cursed", "on sale", "stolen", "now 50% off!"}) {
        // Rule 1 would match too, but it is not reached.
        auto_inscription_rules[0] = {"Potion", tag};
        EXPECT_EQ(tag_for("a Potion {good}"), NOTHING) << tag;
    }
}

} // namespace
