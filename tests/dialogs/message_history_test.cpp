/*
 * Checks the screens that show old messages: Ctrl-P for all of them and Ctrl-O for chat. The
 * fixture adds 45 numbered lines, so the text in row 21, the bottom of the 20 lines shown, tells
 * how far the view has moved. Further tests cover searching, highlighting, shifting sideways and
 * saving to a file.
 */
#include "model/messages.h"
#include "model/options.h"
#include "support/rig.h"

namespace {

class History : public Playing {
protected:
    History() {
        c_cfg.ring_bell = true;
        for (int i = 1; i <= 45; ++i) c_message_add("Line " + std::to_string(i) + ".");
    }
};

TEST_F(History, ShowsTheNewestAtTheBottomWithRepeatsMerged) {
    for (const char* text : {"\376[Ann] hello", "Target selected.", "You miss.", "You miss."}) c_message_add(text);
    keys("\020");
    EXPECT_EQ(row(0), "Message Recall (0-19 of 48), Offset 0");
    EXPECT_EQ(row(2), "Line 28.");
    // "Target selected." came between these two, but the view leaves it out.
    EXPECT_EQ(row(20), "[Ann] hello");
    EXPECT_EQ(row(21), "You miss. (x2)");

    keys("\e\017");
    EXPECT_EQ(row(0), "Message Recall (0-0 of 1), Offset 0");
    EXPECT_EQ(row(21), "[Ann] hello");
}

TEST_F(Playing, AnEmptyHistoryCountsNoLineBelowZero) {
    keys("\017");
    EXPECT_EQ(row(0), "Message Recall (0-0 of 0), Offset 0");
}

TEST_F(History, MovesWithinTheLinesAndRingsWhenItCannot) {
    const struct {
        std::string_view typed;
        std::string_view bottom_row;
        bool rings = false;
    } steps[] = {
        {"j", "Line 45.", true},
        {"k", "Line 44."},
        {"p", "Line 24."},
        {"p", "Line 4."},
        {"p", "Line 4.", true},
        {"+", "Line 4.", true},
        {"-", "Line 14."},
        {"g", "Line 20."},
        {" ", "Line 40."},
        {"n", "Line 45."},
        {"#99\r", "Line 1."},
        {"G", "Line 45."},
        {"/e 3\r", "Line 39."},
        {"/\e", "Line 39."},
        {"/e 40\r", "Line 39.", true},
        {"\017", "Line 39.", true},
        {"l", ""},
        {"h", "Line 39."},
        {"f\e", "Line 39.", true},
    };
    keys("\020");
    for (const auto& [typed, bottom_row, rings] : steps) {
        const int beeps_before = beeps();
        keys(typed);
        EXPECT_EQ(row(21), bottom_row) << typed;
        // The flag counts as 0 or 1, so a step that rings must do so exactly once.
        EXPECT_EQ(beeps() - beeps_before, rings) << typed;
    }
}

TEST_F(History, HighlightsAPattern) {
    keys("\020=44\r");
    EXPECT_EQ(colour(0, 20), TERM_YELLOW);
    EXPECT_EQ(colour(0, 21), TERM_WHITE);
}

TEST_F(History, ScrollsAndMarksRepeatsByCellsWhichColourEscapesDoNotFill) {
    c_message_add("\377G" + std::string(45, 'g'));
    c_message_add("\377o" + std::string(40, 'o') + "\377yhalf\377w way");
    c_message_add("\377sYou miss.");
    c_message_add("\377sYou miss.");
    keys("\020");
    EXPECT_EQ(row(21), "You miss. (x2)");

    // One step shifts by 40 cells. Of 45 letters 5 remain, still in the colour set by an escape
    // now left of the edge; the 40 letters o are gone, and "half way" starts the row.
    keys("l");
    EXPECT_EQ(row(20), "half way");
    EXPECT_EQ(colour(0, 20), TERM_YELLOW);
    EXPECT_EQ(row(19), "ggggg");
    EXPECT_EQ(colour(0, 19), TERM_L_GREEN);
}

TEST_F(History, KeepsItsLinesWhileTheRingIsOverwritten) {
    keys("\020");
    // About 80,000 characters arrive while the view is open, and it must go on with the lines it
    // had at the start.
    for (int i = 0; i < 400; ++i) c_message_add(std::string(200, 'x') + std::to_string(i));
    keys("k");
    EXPECT_EQ(row(21), "Line 44.");
}

TEST_F(History, SavesUnderTheCharactersName) {
    // Return accepts the offered file name, once among all messages and once in the chat.
    keys("\020f\r\e\017F\r");
    EXPECT_THAT(file_text("user/Tester-msg.txt").value_or(""), HasSubstr("Message Dump]\n\n\nLine 1.\nLine 2.\n"));
    EXPECT_THAT(file_text("user/Tester-chat.txt").value_or(""), EndsWith("Chat Dump]\n\n\n\n\n\n"));
}

} // namespace
