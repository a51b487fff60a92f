/*
 * Drives the editor that assigns views to the sub-windows, and checks its grid, the flags it
 * leaves and what the windows then show.
 */
#include "settings/window_flags.h"

#include "model/items.h"
#include "support/rig.h"

namespace {

using WindowFlags = Playing;

TEST_F(WindowFlags, TakingAViewMovesItToAnotherWindow) {
    give(0, TV_POTION, "a Potion of Speed");
    window_flag = {0, 0, 0, PW_MSG_ALL};
    start(do_cmd_options_win);
    type("y\e");
    EXPECT_THAT(screen(1), HasSubstr("Potion of Speed"));

    start(do_cmd_options_win);
    // Two steps to the right lead from window 1 to window 3. Taking the view there clears it in
    // window 1 and also replaces PW_MSG_ALL in window 3.
    type("66t");
    EXPECT_EQ(row(6), "Display inven/equip                     .    .    X    .    .    .    .");
    type("\e");
    EXPECT_THAT(window_flag, ElementsAre(0, 0, 0, PW_INVEN, 0, 0, 0, 0));
    EXPECT_THAT(screen(3), HasSubstr("Potion of Speed"));
    EXPECT_THAT(screen(1), Not(HasSubstr("Potion of Speed")));
}

TEST_F(WindowFlags, TheCursorWrapsAroundTheSubWindowsAndTheViews) {
    window_flag = {0, PW_INVEN | PW_EQUIP};
    start(do_cmd_options_win);

    // The 7 moves up and left at once, so from window 1 and the first view it wraps to window 7
    // and the last view; the 3 below goes the opposite way.
    type("7\r");
    EXPECT_EQ(window_flag[7], PW_LAGOMETER);
    type("\r3N");
    EXPECT_THAT(window_flag, ElementsAre(0, PW_EQUIP, 0, 0, 0, 0, 0, 0));

    type("z");
    EXPECT_EQ(beeps(), 1);
}

} // namespace
