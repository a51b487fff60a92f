/*
 * Checks that options changed during play act at once, on the terminal, the server and the
 * weather. set_option stores the value first and then reports the change, as
 * check_immediate_options is told of an option already set.
 */
#include "model/map.h"
#include "model/options.h"
#include "model/server.h"
#include "model/weather.h"
#include "support/rig.h"
#include "view/immediate_options.h"

namespace {

void set_option(bool& option, bool yes) {
    option = yes;
    check_immediate_options(option_index(option), yes, true);
}

} // namespace

TEST_F(Playing, TheBigMapNeedsTheServersConsent) {
    server.send(PKT_TITLE, "Novice");
    keys("C");
    set_option(c_cfg.big_map, true);
    EXPECT_EQ(screen_hgt, 22);

    sflags1 = SFLG1_BIG_MAP;
    set_option(c_cfg.big_map, true);
    set_option(c_cfg.big_map, true);
    EXPECT_EQ(Term->hgt, 46);
    // Switched on twice, but announced once: 46 terminal rows leave 44 for the map.
    EXPECT_EQ(server.received(), packet(PKT_SCREEN_DIMENSIONS, i32{66}, i32{44}));
    EXPECT_THAT(row(1), HasSubstr("Tester"));

    keys("\e");
    EXPECT_EQ(row(3), "");
}

TEST_F(Playing, SwitchingTheWeatherOffTakesItFromTheScreen) {
    weather_elements = {{0, 0, 9, WEATHER_SNOW}};
    weather_type = WEATHER_REDRAW + WEATHER_SNOW;
    server.send(PKT_CHAR, 14, 2, TERM_GREEN, '#');
    // The snow has to cover the # first, or its return below would prove nothing.
    ASSERT_THAT(row(2), EndsWith("*"));

    set_option(c_cfg.no_weather, true);
    EXPECT_THAT(row(2), EndsWith("#"));
    EXPECT_THAT(weather_elements, IsEmpty());
    EXPECT_EQ(weather_type, 0);
}
