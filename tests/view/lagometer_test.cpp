/*
 * Checks the one-line lag bar and the histogram page, which both read ping_times. Slot 0 holds the
 * newest ping, which may still be under way, and is drawn in the rightmost column, 69; older ones
 * follow to the left.
 */
#include "model/lag.h"
#include "support/rig.h"
#include "view/lagometer.h"

#include <climits>

struct Lagometer : Rig {
    /// One letter for each row of the histogram, from the top.
    std::string column(int x, bool colours) const {
        std::string letters;
        // The histogram is 16 rows high, from row 3 to row 18.
        for (int y = 3; y < 19; ++y) letters += colours ? color_attr_to_char(colour(x, y)) : Term_what(x, y)->ch;
        return letters;
    }
};

TEST_F(Lagometer, TheBarGrowsWithTheRoundTripAndFillsAfterALoss) {
    prt_lagometer(99);
    EXPECT_EQ(row(8), "");

    lagometer_enabled = true;
    ping_times[0] = PING_UNANSWERED;
    prt_lagometer(449);
    // Both lengths fit one cell for each 50 ms begun: 449 gives 9 and 99 gives 2. The unanswered
    // ping in slot 0 does not count as lost yet.
    EXPECT_EQ(row(8), "[+++++++++-]");
    EXPECT_EQ(colour(1, 8), TERM_RED);
    prt_lagometer(99);
    EXPECT_EQ(row(8), "[++--------]");
    EXPECT_EQ(colour(1, 8), TERM_L_GREEN);

    ping_times[59] = PING_UNANSWERED;
    prt_lagometer(99);
    EXPECT_EQ(row(8), "[++++++++++]");
    EXPECT_EQ(colour(1, 8), TERM_L_RED);
}

TEST_F(Lagometer, DrawsTheHistogramAndItsFigures) {
    ping_times = {PING_UNANSWERED, 100, 640, 10, PING_UNANSWERED};
    display_lagometer(false);
    EXPECT_EQ(column(68, false), "             ***");
    // The longest time, 640 ms, fills all 16 rows, so a row stands for 40 ms: 100 ms takes three,
    // and 10 ms leaves only the low mark.
    EXPECT_EQ(column(67, false), "****************");
    EXPECT_EQ(column(66, false), "               _");
    EXPECT_EQ(column(67, true), "rrrrrrrooyyyssWW");
    // Slot 0 is unanswered, so the current time comes from slot 1. The average is (100 + 640 + 10)
    // / 3, and only slot 4 counts as lost.
    EXPECT_EQ(row(20), "  Cur:   100ms   Avg:   250ms   Min:    10ms   Max:   640ms   Packet Loss:  1");

    ping_times[2] = 3200;
    display_lagometer(true);
    EXPECT_EQ(column(67, true), "rrrrrrrrrrrrrrro");
    EXPECT_EQ(row(22), "    (1) Enable lag-o-meter              (c) Clear lag-o-meter");
}

TEST_F(Lagometer, CopesWithNoAnswersAndWithHugeTimes) {
    display_lagometer(false);
    EXPECT_EQ(row(20), "  Cur:     0ms   Avg:           Min:           Max:           Packet Loss:  0");

    ping_times = {INT_MAX, INT_MAX};
    display_lagometer(false);
    EXPECT_EQ(column(69, false), "****************");
    // Even the largest times must not spill over the rows above and below the histogram.
    EXPECT_EQ(row(2) + row(19), "");
}
