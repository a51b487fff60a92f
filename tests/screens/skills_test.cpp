/*
 * Builds small skill trees in the global tables, opens the skill screen on them and checks rows,
 * colours and packets. Row 3 names the selected skill and the outline starts at row 4. A skill's
 * definition and the player's standing in it are kept apart but share an index, and the fixture's
 * helper fills both.
 */
#include "screens/skills.h"

#include "model/options.h"
#include "model/player.h"
#include "support/rig.h"
#include "view/skill_tree.h"

namespace {

class Skills : public Playing {
protected:
    Skills() { c_cfg.hide_unusable_skills = false; }

    /// Skills are shown in the order in which they are defined.
    void define(int skill, int father, std::string name, skill_player standing = {}) {
        // A fresh order for each skill keeps the rows in the order of the calls.
        s_info[skill] = {.name = name, .desc = "About\n" + name, .father = int16_t(father), .order = ++order};
        p_ptr->s_info[skill] = standing;
    }

    // Combat is open and Blades closed, so Daggers starts out of sight. Secrets is hidden and
    // takes Whispers with it, although it is open and both have a value.
    void define_tree() {
        define(9, -1, "Combat", {.dev = true, .flags1 = SKF1_DUMMY});
        define(2, 9, "Blades", {.value = 12345, .mod = 850});
        define(3, 2, "Daggers", {.value = 1000});
        define(4, -1, "Magic");
        define(33, 4, "Warding");
        define(5, -1, "Secrets", {.value = 1000, .dev = true, .flags1 = SKF1_HIDDEN});
        define(6, 5, "Whispers", {.value = 1000});
    }

    std::string selected() const { return row(3); }

    int16_t order = 0;
};

TEST_F(Skills, TheTreeIsAnOutline) {
    define_tree();
    p_ptr->skill_points = 3;
    start(do_cmd_skill);
    EXPECT_EQ(row(1), "Skill points left: 3");
    EXPECT_EQ(row(2), "About");
    EXPECT_EQ(row(4), "[-]Combat");
    // Values are in thousandths: 12345 reads 12.345. The padding puts the figures at column 60 at
    // either depth, 13 + 47 and 8 + 52.
    EXPECT_EQ(row(5), "     + Blades" + std::string(47, ' ') + "12.345 [0.850]");
    EXPECT_EQ(row(6), " o Magic" + std::string(52, ' ') + "00.000 [-----]");
    EXPECT_EQ(row(7), "");

    keys("\e");
    c_cfg.hide_unusable_skills = true;
    start(do_cmd_skill);
    EXPECT_THAT(row(5), HasSubstr("Blades"));
    EXPECT_EQ(row(6), "");
}

TEST_F(Skills, TheColourTellsTheStanding) {
    // The first two standings are equal, because the selected row has a colour of its own that
    // hides the standing.
    const std::pair<skill_player, int> cases[] = {
        {{.value = 50000}, TERM_L_GREEN}, // selected
        {{.value = 50000}, TERM_L_BLUE},
        {{.value = 10000, .flags1 = 0x10}, TERM_L_BLUE},
        {{.value = 10000, .flags1 = 0x20}, TERM_WHITE},
        {{.value = 5, .flags1 = -128}, TERM_L_BLUE},
        {{.mod = 1}, TERM_ORANGE},
        {{}, TERM_L_DARK},
        {{.value = 50000, .flags1 = 0x04}, TERM_SLATE},
    };
    // The argument is read before the call raises the counter, so the skills are numbered from 1.
    for (const auto& [standing, expected] : cases) define(order + 1, -1, "Skill", standing);
    start(do_cmd_skill);
    for (int y = 4; const auto& [standing, expected] : cases) EXPECT_EQ(colour(3, y++), expected) << y;
}

TEST_F(Skills, FoldsAndPointsGoToTheServer) {
    define_tree();
    start(do_cmd_skill);
    keys("j\rj6");
    EXPECT_THAT(row(6), StartsWith("        [.]Daggers"));
    EXPECT_EQ(server.received(), packet(PKT_SKILL_DEV, i32{2}, 1) + packet(PKT_SKILL_MOD, i32{3}));

    server_version = {4, 4, 8, 2};
    // A server this old is told nothing of folds, yet they still work on the screen.
    keys("c");
    EXPECT_EQ(row(4), "[+]Combat");
    keys("o");
    EXPECT_THAT(row(7), HasSubstr("Warding"));
    EXPECT_EQ(server.received(), "");
}

TEST_F(Skills, TheSelectionWrapsAndScrolls) {
    for (int skill = 1; skill <= 50; skill++) define(skill, -1, "S" + std::to_string(skill));
    start(do_cmd_skill);

    // Twenty rows fit, so the end of the list shows S31 to S50. From S20, n goes to S40 and then
    // stops at S50 instead of 60. Line numbers are held to 1 and 50 as well, and Esc drops the 3.
    const struct {
        std::string_view keys, selected, first;
    } steps[] = {{"k", "S50", "S31"},  {"2", "S1", "S1"},       {" ", "S21", "S21"},    {"8", "S20", "S20"},
                 {"nn", "S50", "S50"}, {"b", "S30", "S30"},     {"G", "S50", "S31"},    {"g", "S1", "S1"},
                 {"#7\r", "S7", "S7"}, {"#99\r", "S50", "S50"}, {"#3\e", "S50", "S50"}, {"#-4\r", "S1", "S1"}};
    for (const auto& step : steps) {
        keys(step.keys);
        EXPECT_EQ(selected(), step.selected) << step.keys;
        // The blank keeps S1 from matching S10.
        EXPECT_THAT(row(4), HasSubstr(std::string(step.first) + " ")) << step.keys;
    }
}

TEST_F(Skills, NewValuesAppearAtOnceButNotOverAPrompt) {
    define_tree();
    start(do_cmd_skill);
    server.send(PKT_SKILL_MOD, i32{2}, i32{13195}, i32{850}, i32{-1}, 0, i32{0});
    EXPECT_THAT(row(5), EndsWith("13.195 [0.850]"));

    keys("#");
    // The new total is stored now but drawn only once the prompt has gone.
    server.send(PKT_SKILL_POINTS, i32{7});
    EXPECT_EQ(row(23), "Goto Line(max 3): 1");
    keys("\e");
    EXPECT_EQ(row(1), "Skill points left: 7");

    keys("\e");
    server.send(PKT_SKILL_POINTS, i32{6});
    EXPECT_THAT(screen(), Not(HasSubstr("Skill points")));
}

TEST_F(Skills, AnEmptyTreeTakesEveryKey) {
    // A root in slot 0 still gives the keys no skill to act on.
    s_info[0].father = -1;
    start(do_cmd_skill);
    keys("\rjk6Gnpco\e");
    EXPECT_FALSE(waiting());
    EXPECT_EQ(server.received(), "");
}

TEST_F(Skills, ATangledTreeIsHarmless) {
    define_tree();
    // Hen and Egg are each other's father and Orphan's has no definition, so no path from a root
    // reaches them. Twin shares its order with Combat, and the two must not both get a row: with
    // Blades and Magic they would reach row 7.
    define(40, 41, "Hen", {.value = 1, .dev = true});
    define(41, 40, "Egg", {.value = 1, .dev = true});
    define(42, 30000, "Orphan", {.value = 1});
    define(43, -1, "Twin");
    s_info[43].order = s_info[9].order;
    start(do_cmd_skill);
    EXPECT_EQ(row(7), "");

    // Combat now hangs under Daggers, Daggers under Blades and Blades under Combat. Magic is the
    // root that remains, and the selection must move to it.
    s_info[9].father = 3; // the rows on the screen now form a cycle too
    keys("j\r");
    EXPECT_THAT(row(4), StartsWith("[o]Magic"));
}

TEST_F(Skills, TheChartOfADumpHasEveryActiveSkill) {
    define_tree();
    // Combat has no value, so this gives it a standing. Daggers is printed although Blades is
    // folded.
    p_ptr->s_info[9].mod = 1;
    p_ptr->skill_points = 2;
    EXPECT_EQ(dump_skills(), "\nSkills (points left: 2)\n"
                             " - Combat\n"
                             "     - Blades                                    12.345 [0.850]\n"
                             "         . Daggers                               01.000 [-----]\n"
                             "     . Warding                                   00.000 [-----]\n");
}

} // namespace
