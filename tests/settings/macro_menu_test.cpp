/*
 * Takes macros through the menu from creation to listing, saving, loading and wiping, with two
 * tests of the plain functions beneath it. The menu holds one current action, shown in row 23; a
 * command such as h binds it to the trigger pressed next, and t fetches a macro's action back into
 * it. Results are checked in the last message and in the global macro table.
 */
#include "settings/macro_menu.h"

#include "settings/macro_actions.h"
#include "settings/macro_binding.h"
#include "support/rig.h"

namespace {

constexpr std::string_view F1 = "\x1Fx3B\r";

TEST(QuickAndDirty, ShorthandBecomesAnAction) {
    // Both sides are raw strings, so \e and \r are spelled out as two characters. A backslash
    // after a name becomes \r, as in "R@Fire\", and a number gets its \r by itself, as in "I37",
    // whereas "P@Shriek" without a backslash stays open.
    const std::pair<const char*, const char*> lines[]{
        {"abc", R"(\e)abc)"},
        {R"(R@Fire\)", R"(\e)m@12\r@Fire\r)"},
        {R"(M@Magic Missile\*t)", R"(\e)m@11\r@Magic Missile\r*t)"},
        {"P@Shriek", R"(\e)m@3\r@Shriek)"},
        {"FSTs", R"(\e)m@5\rm@6\rm@10\rm@13\r)"},
        {"I37", R"(\e)m@3\rc37\r)"},
        {"I0sb", R"(\e)m@3\rc0\rm@13\rb)"},
        {R"(I@Fruit bat\)", R"(\e)m@3\rc@Fruit bat\r)"},
    };
    for (const auto& [shorthand, action] : lines) EXPECT_EQ(quick_and_dirty_action(shorthand), action);
}

TEST(MacroKinds, KeysThatAnswerPromptsGetCommandMacros) {
    // These keys can be meant as answers to a prompt, so their macros must be of the kind that
    // keeps out of prompts.
    for (const char* trigger : {"a", "w", "/", "*", "\x1FS_FFAF_/\r"})
        EXPECT_EQ(kind_for_trigger(trigger), MacroKind::command) << trigger;
    for (const char* trigger : {"x", "A", "\x1Fx3B\r"})
        EXPECT_EQ(kind_for_trigger(trigger), MacroKind::hybrid) << trigger;
}

struct MacroMenu : Playing {
    MacroMenu() { start(interact_macros); }

    void press(std::string_view command, std::string_view trigger) {
        type(command);
        keys(trigger);
    }
};

TEST_F(MacroMenu, EachKindIsCreatedFoundAgainAndDeleted) {
    const struct {
        const char* command;
        const char* created;
        const char* found;
        const char* action;
    } kinds[]{
        {"c", "Created a new command macro.", "A command macro was found.", R"(q\r)"},
        {"h", "Created a new hybrid macro.", "A hybrid macro was found.", R"(q\r)"},
        {"n", "Created a new normal macro.", "A normal macro was found.", R"(q\r)"},
        {"e", "Created a new empty macro.", "An empty macro was found.", ""},
    };
    for (const auto& kind : kinds) {
        // Types a backslash and an r as text, then Enter to finish the action.
        type("aq\\r\r");
        press(kind.command, F1);
        EXPECT_EQ(last_message(), kind.created);
        // Another action is put in first, so row 23 can show the old one again only if it was
        // fetched from the macro.
        press("aother\rt", F1);
        EXPECT_EQ(last_message(), kind.found);
        EXPECT_EQ(row(23), kind.action);
    }

    press("d", F1);
    EXPECT_EQ(last_message(), "The macro was deleted.");
    // One deletion is enough although four kinds were created, since each replaced the one before
    // it on the same key.
    press("t", F1);
    EXPECT_EQ(last_message(), "No macro was found.");
}

TEST_F(MacroMenu, AMacroThatCannotBeMadeIsNotReportedAsMade) {
    // Both keys are refused as triggers, and the empty table shows that nothing was stored in
    // spite of the attempt.
    for (const char* trigger : {"\e", "%"}) press("h", trigger);
    EXPECT_THAT(last_message(), HasSubstr("Keys <ESC> and '%' aren't allowed to carry a macro."));
    EXPECT_THAT(macro_table(), IsEmpty());

    // Fills the table to its limit of 512 entries, each with a trigger of its own.
    for (int i = 0; i < 512; ++i) macro_add(std::to_string(i), "", MacroKind::normal);
    press("h", F1);
    EXPECT_THAT(last_message(), EndsWith("There is no room for another macro."));
}

TEST_F(MacroMenu, AQuickMacroSurvivesASaveAndALoad) {
    press("qI37\r", "a");
    // W empties the table after the save, which the list confirms, so what is found below was read
    // from the file.
    type("s\rWi");
    EXPECT_EQ(last_message(), "No macro was found.");

    type("l\r");
    ASSERT_TRUE(macro_find("a"));
    EXPECT_EQ(macro_find("a")->action, "\e)m@3\rc37\r");
    EXPECT_EQ(macro_find("a")->kind, MacroKind::command);

    // The folder does not exist, so the file cannot be created and the failure has to be reported.
    type("sno such folder/x\r");
    EXPECT_THAT(last_message(), EndsWith("Saving the macros failed!"));
}

TEST_F(MacroMenu, WipingAndReloadingLeavesTheDefaultMacros) {
    put_file("user/pref.prf", "A:R\nH:z\n");
    press("h", F1);
    // W leaves no macros at all, and w then brings in those of the pref file, so z is the sole
    // entry.
    type("Ww");
    ASSERT_EQ(macro_table().size(), 1u);
    EXPECT_EQ(macro_table()[0].trigger, "z");
}

TEST_F(MacroMenu, TheListNamesKeysAndTheirModifiers) {
    macro_add("a", "\e)q1", MacroKind::command);
    macro_add("\x06", "f", MacroKind::hybrid);
    macro_add("\t", "tab", MacroKind::normal);
    // The literal is split because C is a hexadecimal digit, which would otherwise be read as part
    // of the \x escape.
    macro_add("\x1F"
              "Cx3C\r",
              "2", MacroKind::hybrid);
    macro_add("\x1F"
              "CSAx3D\r",
              "3", MacroKind::hybrid);
    macro_add("\x1FNO_FFC1\r", "last", MacroKind::normal);
    type("i");

    // Entries keep the order in which they were added. The letters C, S and A in a trigger turn
    // into names of modifiers, N and O together show as CTL ALT, and the control character 6 is
    // shown as CTL F, whereas the tab is written \t.
    const char* lines[]{
        R"(            a         [C ]  \e)q1)", R"(    CTL     F         [HY]  f)",
        R"(            \t        [  ]  tab)",   R"(    CTL     3C\r      [HY]  2)",
        R"(SHF CTL ALT 3D\r      [HY]  3)",     R"(    CTL ALT FFC1\r    [  ]  last)",
    };
    for (int y = 2; const char* line : lines) EXPECT_EQ(row(y++), line);

    type("\e");
    EXPECT_EQ(row(23), "last");
}

TEST_F(MacroMenu, TheListWrapsAroundInBothDirections) {
    for (int i = 0; i < 45; ++i) macro_add(std::to_string(i), "", MacroKind::normal);

    // The 45 entries make pages of 20, 20 and 5. From the first page p wraps to the last,
    // backspace goes back one more, and two spaces pass the last page and arrive at the first.
    const std::pair<const char*, const char*> steps[]{
        {"i", "(Entry 1-20)"}, {"p", "(Entry 41-45)"}, {"\b", "(Entry 21-40)"}, {"  ", "(Entry 1-20)"}};
    for (const auto& [key, entries] : steps) {
        type(key);
        EXPECT_THAT(row(1), HasSubstr(entries));
    }
}

TEST_F(MacroMenu, ARecordingLastsUntilTheMenuOpensAgain) {
    type("rx");
    EXPECT_FALSE(waiting());
    EXPECT_EQ(server.received(), packet(PKT_REDRAW, 0));

    // The % that opens the menu ends the recording and is not part of it.
    type("12%");
    EXPECT_EQ(row(23), "12");

    // Throws away what the recorded keys sent, so that the next check sees just the redraw caused
    // by leaving the menu.
    server.received();
    type("\e");
    EXPECT_EQ(server.received(), packet(PKT_REDRAW, 0));
}

} // namespace
