/*
 * Drives the lag meter by keys and by ping answers, and checks that it draws only while nothing
 * from the server covers it.
 */
#include "model/lag.h"
#include "platform/ticks.h"
#include "support/rig.h"
#include "view/lagometer.h"

namespace {

using LagometerScreen = Playing;

TEST_F(LagometerScreen, SwitchesAndClearsTheMeter) {
    ping_times.fill(120);
    keys("\t");
    EXPECT_THAT(row(20), HasSubstr("120ms"));
    keys("c1");
    EXPECT_THAT(row(20), Not(HasSubstr("120ms")));
    EXPECT_THAT(row(22), HasSubstr("(2) Disable lag-o-meter"));

    prt_lagometer(200);
    keys("2\t");
    EXPECT_FALSE(lagometer_enabled);
    EXPECT_FALSE(lagometer_open);
    EXPECT_EQ(row(8), "[----------]");
}

TEST_F(LagometerScreen, WaitsWhileTheServerCoversIt) {
    const auto answer_ping = [&](int ms_ago) {
        const Moment now = current_moment();
        // Backdating the echoed time makes the lag come out as ms_ago. No second is borrowed:
        // 100000 - 300000 gives -200000 microseconds, so the reader must add up both differences.
        server.send(PKT_PING, 1, i32{ping_id}, i32{now.seconds}, i32{now.microseconds - ms_ago * 1000}, "");
    };
    lagometer_enabled = true;
    keys("\t");

    server.send(PKT_REQUEST_CFR, i32{1}, "Join the party of Ann?", 0);
    answer_ping(300);
    EXPECT_EQ(row(0), "Join the party of Ann? [y/N]");
    keys("n");

    server.send(PKT_SPECIAL_OTHER, PKT_SPECIAL_LINE, i32{1}, i32{0}, TERM_WHITE, "News of the day");
    answer_ping(400);
    EXPECT_EQ(row(2), "News of the day");

    keys("\e");
    // With the listing closed, the next answer is drawn again.
    answer_ping(500);
    EXPECT_THAT(row(20), StartsWith("  Cur:   500ms"));
}

} // namespace
