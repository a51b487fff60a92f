/*
 * Feeds raw keys to inkey and checks what comes out once macros, keymaps, pauses and special
 * sequences have been dealt with. The Keys tests read without waiting for more input; the Playing
 * tests run a game, move the clock with pass_time and look at the packets and the top row. Macros,
 * options and the inkey_ flags are globals, through which a test sets up what inkey will do.
 */
#include "console/inkey.h"

#include "console/key_wait.h"
#include "console/keymap.h"
#include "console/macros.h"
#include "console/prompts.h"
#include "console/request_command.h"
#include "core/scoped_value.h"
#include "model/options.h"
#include "model/player.h"
#include "model/store.h"
#include "support/rig.h"

namespace {

const std::string F1 = "\x1Fx3B\r";
const std::string F2 = "\x1Fx3C\r";

class Keys : public Rig {
protected:
    /// What inkey makes of keys that are typed together, at the command prompt or elsewhere.
    std::string read(std::string_view typed, bool at_command_prompt = false) {
        keys(typed);
        // inkey_scan makes inkey return 0 instead of waiting once the keys are used up, which ends
        // the loop. Both flags are set again before each call.
        for (std::string result;;) {
            inkey_scan = true;
            inkey_flag = at_command_prompt;
            const int key = inkey();
            if (!key) return result;
            result += static_cast<char>(key);
        }
    }
};

} // namespace

TEST_F(Keys, MacrosExpandOnceAndUnboundSpecialKeysVanish) {
    macro_add(F1, "abc", MacroKind::normal);
    macro_add("a", "1", MacroKind::normal);
    macro_add("ab", "2", MacroKind::normal);
    // In aab the first a cannot begin ab, so it gives 1, and the rest matches the longer trigger
    // and gives 2. F1 yields abc although a and ab are triggers themselves, since an expansion is
    // not expanded again. Text between two \x1C bytes escapes the macros, so ab stays ab, but it
    // is dropped when it follows an expanded macro.
    const std::pair<std::string, std::string> cases[]{
        {F1 + "x", "abcx"},
        {"x" + F2 + "y", "xy"},
        {"ab", "2"},
        {"a", "1"},
        {"aab", "12"},
        {"`", "\e"},
        {"x\x1Ey", "xy"},
        {"\xE9", "\xE9"},
        {"x\x1C"
         "ab\x1C",
         "xab"},
        {F1 + "\x1Cgone\x1Cz", "abcz"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(read(typed), expected);

    inkey_interact_macros = true;
    EXPECT_EQ(read("ab"), "ab");
}

TEST_F(Keys, EachKindOfMacroExpandsWhereItBelongs) {
    macro_add("n", "N", MacroKind::normal);
    macro_add("c", "C", MacroKind::command);
    macro_add("h", "H", MacroKind::hybrid);
    // A hybrid macro works at the prompt and elsewhere, a command macro at the prompt alone. With
    // shopping or inkey_msg set, just the normal one is left, even at the prompt.
    EXPECT_EQ(read("nch", true), "NCH");
    EXPECT_EQ(read("nch"), "NcH");
    for (bool* mode : {&shopping, &inkey_msg}) {
        const ScopedValue on(*mode, true);
        EXPECT_EQ(read("nch", true), "Nch");
    }
}

TEST_F(Keys, TheTableKeepsItsOrderAndItsSize) {
    for (int i = 0; i < 600; i++) macro_add("k" + std::to_string(i), "old", MacroKind::normal);
    // k0 to k511 fill the table and the rest are refused. Adding k1 again replaces it in place, so
    // it comes first once k0 is deleted.
    macro_add("k1", "new", MacroKind::hybrid);
    EXPECT_EQ(macro_table().size(), 512);
    EXPECT_TRUE(macro_del("k0"));
    EXPECT_FALSE(macro_del("k599"));
    EXPECT_EQ(macro_table().front().action, "new");
}

TEST_F(Keys, KeysThatOnlyLookLikeATriggerAreRecordedOnce) {
    macro_add("abc", "!", MacroKind::normal);
    recording_macro = true;
    // ab might begin abc, so the match stays undecided until d arrives; the keys are then read as
    // plain ones and must not be recorded a second time.
    EXPECT_EQ(read("abd"), "abd");
    EXPECT_EQ(recorded_macro, "abd");
}

TEST_F(Keys, RawReadingKeepsTheWholeSpecialKey) {
    macro_add(F1, "abc", MacroKind::normal);
    keys("\x1Cskipped\x1C" + F1);
    std::string trigger;
    do {
        inkey_base = inkey_scan = true;
        trigger += static_cast<char>(inkey());
    } while (trigger.back());
    EXPECT_EQ(trigger, F1 + '\0');
}

TEST_F(Keys, BothKeySetsGiveCommandsAndDirections) {
    // A backslash bypasses the keymap, so \7 stays 7 instead of becoming a move. A caret makes a
    // control key of the next letter: \^k is 11.
    const std::tuple<bool, std::string, int, int> cases[]{
        {false, "7", ';', 7},   {false, "5", ',', 5},   {false, "T", '+', 0}, {false, "^k", 'Q', 0},
        {false, "\\7", '7', 0}, {false, "\\^k", 11, 0}, {true, "k", ';', 8},  {true, "B", '.', 1},
        {true, "\x15", '+', 9}, {true, "\x11", 3, 0},   {true, ".", ',', 5},  {true, "x", 'l', 0},
        {true, "3", ';', 3},    {true, " ", ' ', 0},
    };
    for (const auto& [roguelike, typed, command, dir] : cases) {
        c_cfg.rogue_like_commands = roguelike;
        keymap_init();
        keys(typed);
        request_command();
        EXPECT_EQ(std::pair(command_cmd, command_dir), std::pair(command, dir)) << typed;
    }
}

TEST_F(Playing, AMacroPausesWhileTheGameGoesOn) {
    // `15 is a pause of 15 tenths of a second: after 150 + 1300 ms the R is still held back, and
    // 100 ms later it has been sent, followed by the < typed meanwhile.
    macro_add(F1, "s`15R", MacroKind::normal);
    keys(F1);
    pass_time(150ms);
    EXPECT_THAT(row(0), EndsWith("\\"));
    server.send(PKT_HP, i16{50}, i16{40});
    keys("<");
    pass_time(1300ms);
    EXPECT_EQ(p_ptr->chp, 40);
    EXPECT_EQ(server.received(), packet(PKT_SEARCH));

    pass_time(100ms);
    EXPECT_EQ(server.received(), packet(PKT_REST, PKT_GO_UP));
    EXPECT_EQ(row(0), "");
}

TEST_F(Playing, EscapeInAPauseDiscardsTheRestAndWhatWasTyped) {
    macro_add(F1, "s`15R", MacroKind::normal);
    macro_add(F2, ">", MacroKind::normal);
    keys(F1);
    // Escape drops the macro's R and the < typed before it, but not F2, which comes after.
    type("<\e");
    keys(F2);
    pass_time(1600ms);
    EXPECT_EQ(server.received(), packet(PKT_SEARCH, PKT_GO_DOWN));
}

TEST_F(Playing, AMacroSkipsTheKeysMeantForAMissingItem) {
    // With no item to choose, the keys meant for the prompt (1, or the name up to its return) are
    // skipped, or they would run as commands. In qs there are none, and s must still run.
    for (const char* action : {"q1s", "q@Cure Light\rs", "qs"}) {
        macro_add(F1, action, MacroKind::normal);
        keys(F1);
        EXPECT_EQ(server.received(), packet(PKT_SEARCH)) << action;
    }
}

TEST_F(Playing, ArrivingLinesEndTheWaitAlsoAfterAMacroAndSetNoneOff) {
    macro_add(F1, "x", MacroKind::normal);
    macro_add(std::string(1, KEY_LINES_ARRIVED), "y", MacroKind::normal);
    // The first call takes the macro's x, so the second waits right after an expansion. F2 has no
    // macro and vanishes without ending that wait.
    auto& key = ask([] {
        inkey();
        inkey_max_line = true;
        return inkey();
    });
    keys(F1 + F2);
    server.send(PKT_SPECIAL_LINE, i32{1}, i32{0}, TERM_WHITE, "The only line");
    EXPECT_EQ(key, KEY_LINES_ARRIVED);
}

TEST_F(Playing, AClosedStoreEndsTheWaitWhateverTheParserWouldSwallow) {
    // The empty macro on escape and the open \x1C could both swallow the key that ends the wait,
    // yet ESCAPE must come through.
    macro_add("\e", "", MacroKind::normal);
    macro_add(F1, "", MacroKind::normal);
    auto& key = ask(inkey);
    keys(F1 + "\x1C");
    shopping = leave_store = true;
    pass_time(20ms);
    EXPECT_EQ(key, ESCAPE);
}

TEST_F(Playing, KeepToplineShowsOnlyThePromptThatAMacroLeavesOpen) {
    c_cfg.keep_topline = true;
    start([] {
        get_com("First? ");
        Term_putstr(0, 0, -1, TERM_WHITE, "A message.");
        get_com("Answered? ");
        get_com("Open? ");
    });
    // a answers the first question and b, 100 ms later, the second, so at 150 ms the message is
    // still on show. The macro ends after another 100 ms and leaves the third question open, which
    // is then drawn.
    macro_add(F1, "a`01b`01", MacroKind::normal);
    keys(F1);
    pass_time(150ms);
    EXPECT_THAT(row(0), StartsWith("A message."));
    pass_time(100ms);
    EXPECT_EQ(row(0), "Open?");
}

TEST_F(Playing, TheMapMarkerBlinksUnderTheKeyWait) {
    keys("M");
    server.send(PKT_MINI_MAP_POS, i16{20}, i16{5}, TERM_GREEN, '#');
    EXPECT_EQ(row(5).back(), '@');
    pass_time(350ms);
    EXPECT_EQ(row(5).back(), '#');
}
