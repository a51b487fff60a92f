/*
 * Checks which calls Term_fresh makes to a front end, and in what order. Hooks on a terminal of 10
 * by 3 cells write each call as a line into one shared list, and refreshed() refreshes and takes
 * the list away. An expectation therefore covers only what has changed since the last refreshed().
 */
#include "core/format.h"
#include "support/rig.h"
#include "term/term.h"

#include <utility>

namespace {

// Outside the fixture, because the hooks capture nothing. What a test leaves here is thrown away
// by the next fixture's constructor.
std::vector<std::string> calls;

template <class... Arguments>
int record(std::string_view fmt, const Arguments&... arguments) {
    calls.push_back(format(fmt, arguments...));
    // The hooks hand this 0 on as their own result.
    return 0;
}

/// A small terminal whose hooks write down what they are asked to draw.
class Refresh : public testing::Test {
protected:
    Refresh() {
        term_init(&t, 10, 3);
        t.soft_cursor = true;
        t.text_hook = [](int x, int y, uint8_t attr, std::string_view text) {
            return record("%d,%d %c:%s", x, y, color_attr_to_char(attr), text);
        };
        t.wipe_hook = [](int x, int y, int n) { return record("%d,%d wipe %d", x, y, n); };
        t.pict_hook = [](int x, int y, uint8_t, char) { return record("%d,%d picture", x, y); };
        t.curs_hook = [](int x, int y) { return record("%d,%d cursor", x, y); };
        t.xtra_hook = [](int request, int value) {
            // Only cursor and clear requests are written down; others are answered with 0 and
            // leave no trace.
            if (request == TERM_XTRA_CURSOR) record(value ? "show" : "hide");
            return request == TERM_XTRA_CLEAR ? record("clear") : 0;
        };
        Term_activate(&t);
        Term_clear();
        // Throws away the calls of the first full draw, so that tests start with an empty list.
        refreshed();
    }

    static std::vector<std::string> refreshed() {
        Term_fresh();
        return std::exchange(calls, {});
    }

    term t;
};

} // namespace

TEST_F(Refresh, DrawsOnlyWhatChangedInRunsOfOneColour) {
    Term_putstr(1, 1, -1, TERM_WHITE, "abc\377rde");
    EXPECT_THAT(refreshed(), ElementsAre("1,1 w:abc", "4,1 r:de"));

    Term_putstr(1, 1, -1, TERM_WHITE, "Xbc\377rdY");
    Term_erase(3, 1, 2);
    // The b is written again unchanged and is not drawn. The erased cells 3 and 4 become one wipe,
    // although the d had just been rewritten there.
    EXPECT_THAT(refreshed(), ElementsAre("1,1 w:X", "3,1 wipe 2", "5,1 r:Y"));
    EXPECT_THAT(refreshed(), IsEmpty());
}

TEST_F(Refresh, EachAnimatedCellGetsAColourOfItsOwn) {
    Term_putstr(0, 0, -1, TERM_WHITE, "\377pabc");
    const auto green = [](std::string call) { return testing::MatchesRegex(call); };
    // Three calls instead of one run, since each cell picks its own shade, even if neighbours
    // happen to agree.
    EXPECT_THAT(refreshed(), ElementsAre(green("0,0 [gG]:a"), green("1,0 [gG]:b"), green("2,0 [gG]:c")));
}

TEST_F(Refresh, TheSoftCursorIsErasedByRedrawingItsCell) {
    Term_putch(2, 0, TERM_RED, 'x');
    Term_gotoxy(2, 0);
    Term_set_cursor(true);
    EXPECT_THAT(refreshed(), ElementsAre("2,0 r:x", "2,0 cursor"));
    Term_gotoxy(5, 1);
    // Nothing in cell 2,0 has changed, but it must be drawn again to remove the cursor before the
    // new one appears.
    EXPECT_THAT(refreshed(), ElementsAre("2,0 r:x", "5,1 cursor"));
    hide_cursor();
    // The cell under the cursor is empty, so a wipe of one cell removes it.
    EXPECT_THAT(refreshed(), ElementsAre("5,1 wipe 1"));
}

TEST_F(Refresh, ACellThatTheCursorLeavesKeepsItsAnimatedColour) {
    Term_putch(2, 0, TERM_MULTI, 'x');
    Term_gotoxy(2, 0);
    Term_set_cursor(true);
    refreshed();
    Term_gotoxy(5, 1);
    // The redrawn cell must reach the hook in one of the plain colours, not as the animated code
    // itself.
    EXPECT_THAT(refreshed(), ElementsAre(testing::MatchesRegex("2,0 [wsorgbuDWvyRGBU]:x"), "5,1 cursor"));
}

TEST_F(Refresh, TheDisplaysOwnCursorIsMovedShownAndHidden) {
    t.soft_cursor = false;
    Term_set_cursor(true);
    EXPECT_THAT(refreshed(), ElementsAre("0,0 cursor", "show"));
    hide_cursor();
    // A hidden cursor is also parked in the last column of the top row.
    EXPECT_THAT(refreshed(), ElementsAre("hide", "9,0 cursor"));
}

TEST_F(Refresh, TheFrontEndsFlagsChooseTheHooks) {
    t.higher_pict = t.always_text = t.icky_corner = true;
    Term_putstr(6, 2, -1, TERM_DARK, "abcd");
    Term_draw(7, 2, 0x81, '\x81');
    // The picture in cell 7 replaces the b and splits the run. The dark letters go to the text
    // hook because of always_text, and the d is missing because icky_corner spares the bottom
    // right cell, 9,2.
    EXPECT_THAT(refreshed(), ElementsAre("6,2 d:a", "7,2 picture", "8,2 d:c"));

    t.always_pict = true;
    Term_putstr(0, 0, -1, TERM_WHITE, "ab");
    EXPECT_THAT(refreshed(), ElementsAre("0,0 picture", "1,0 picture"));
}

TEST_F(Refresh, AnUnmappedTerminalKeepsItsChangesForLater) {
    t.mapped_flag = false;
    Term_putch(0, 0, TERM_WHITE, 'a');
    EXPECT_THAT(refreshed(), IsEmpty());
    t.mapped_flag = true;
    EXPECT_THAT(refreshed(), ElementsAre("0,0 w:a"));
}

TEST_F(Refresh, RedrawingASectionLosesNoOtherChange) {
    Term_putstr(0, 0, -1, TERM_WHITE, "abcd");
    refreshed();
    Term_putch(0, 2, TERM_WHITE, 'z');
    Term_redraw_section(2, -5, 3, 0);
    // Looks at the list directly, because Term_redraw_section refreshes by itself. The section is
    // clipped to row 0, and the z outside it is drawn in the same pass.
    EXPECT_THAT(calls, ElementsAre("2,0 w:cd", "0,2 w:z"));
}

TEST_F(Refresh, ResizingKeepsWhatFitsAndDrawsItAgain) {
    Term_putstr(0, 0, -1, TERM_WHITE, "abcdef");
    Term_set_cursor(true);
    refreshed();
    EXPECT_EQ(Term_resize(3, 2), 0);
    // The cursor stood in column 6, which no longer exists, so no cursor call follows.
    EXPECT_THAT(refreshed(), ElementsAre("clear", "0,0 w:abc"));
    // Asking for the size it already has changes nothing and gives 1.
    EXPECT_EQ(Term_resize(3, 2), 1);
}
