#include "model/lag.h"
#include "support/rig.h"
#include "view/lagometer.h"

namespace {

TEST_F(Playing, TheLagometerScreenSwitchesAndClearsTheMeter) {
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

} // namespace
