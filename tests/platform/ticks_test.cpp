/*
 * Checks the tick counter and the frame timing against a clock that the tests move by hand.
 */
#include "platform/ticks.h"

#include "support/rig.h"

TEST_F(Rig, TicksCountTenthsAcrossTheSeconds) {
    const std::pair<std::chrono::milliseconds, int> steps[]{
        {550ms, 5}, {400ms, 9}, {100ms, 10}, {900ms, 19}, {500ms, 24}};
    for (const auto& [duration, expected] : steps) {
        pass_time(duration);
        update_ticks();
        EXPECT_EQ(ticks, expected);
    }
    // After 2450 ms there are 24 full tenths, and the 50 ms left over count as 5.
    EXPECT_EQ(ticks10, 5);
}

TEST_F(Rig, FramesAreAlignedToTheSecondAtAnyRate) {
    pass_time(1234ms);
    // At 25 frames a second a frame lasts 40 ms, so from 1234 the next is at 1240. Zero and
    // negative rates give one frame a second, and the highest rate waits 1 ms.
    const std::pair<int, int> cases[]{{25, 6000}, {0, 766'000}, {-3, 766'000}, {2'000'000, 1000}};
    for (const auto& [fps, microseconds] : cases) {
        set_client_fps(fps);
        EXPECT_EQ(next_frame(), microseconds) << fps;
    }
}
