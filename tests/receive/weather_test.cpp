/*
 * Feeds weather packets to the client and checks the clouds, speeds and particles it keeps, and
 * what the map row shows. Two helpers build the bytes: a forecast states how many cloud records
 * follow it, so a test must append exactly that many.
 */
#include "model/options.h"
#include "model/weather.h"
#include "receive/receiving.h"

#include <climits>

namespace {

/// Calm weather that makes no particles by itself, up to the number of its clouds.
std::string forecast(int type, int frame_x, int cloud_count) {
    return packet(PKT_WEATHER, i32{type}, i32{0}, i32{0}, i32{0}, i32{4}, i32{frame_x}, i32{0}, i32{cloud_count});
}

std::string cloud(int slot, int x1) {
    return packet(i32{slot}, i32{x1}, i32{2}, i32{3}, i32{4}, i32{50}, i32{6}, i32{7});
}

} // namespace

TEST_F(Receiving, KeepsTheCloudsUntilTheServerFreesThem) {
    trickle(raw{forecast(2, 0, 3) + cloud(9, 1) + cloud(10, 1) + cloud(0, 1)});
    ASSERT_TRUE(clouds[9]);
    EXPECT_EQ(std::tie(clouds[9]->y2, clouds[9]->dsum, clouds[9]->ym100), std::tuple(4, 50, 7));
    EXPECT_EQ(std::tie(weather_speed_snow, weather_speed_rain), std::tuple(4, 999));

    // An x1 of -9999 frees the one slot it names; a count of -1, with no records after it, frees
    // slot 9 as well.
    server.send_bytes(forecast(2, 0, 1) + cloud(0, -9999));
    EXPECT_TRUE(clouds[9] && !clouds[0]);
    server.send_bytes(forecast(2, 0, -1));
    EXPECT_FALSE(clouds[9]);
}

TEST_F(Receiving, ABurstReplacesTheParticlesAndRestoresTheMapUnlessItHasMoved) {
    server.send(PKT_CHAR, 13, 1, TERM_GREEN, '#');
    const auto show_a_drop = [&] {
        weather_elements = {{13, 1, 30, WEATHER_RAIN}};
        server.send_bytes(forecast(20001, 0, 0));
        ASSERT_THAT(row(1), EndsWith("|"));
    };

    show_a_drop();
    server.send_bytes(forecast(11, 0, 0));
    EXPECT_THAT(row(1), EndsWith("#"));
    EXPECT_THAT(weather_elements, IsEmpty());

    show_a_drop();
    // Here the particles go but the drop stays on the screen: the old '#' must not be drawn back.
    server.send_bytes(forecast(-1, -1, 0));
    EXPECT_THAT(row(1), EndsWith("|"));
    EXPECT_THAT(weather_elements, IsEmpty());
    EXPECT_EQ(weather_type, 0);
}

TEST_F(Receiving, SurvivesExtremeWeather) {
    for (int type : {INT_MIN, INT_MAX, 9993, 13})
        for (int64_t n : {INT_MIN, INT_MAX, 1}) {
            // ~INT_MIN is INT_MAX, so the corners lie at opposite ends and their distance does not
            // fit in an int.
            const std::string far_cloud = packet(i32{0}, i32{n}, i32{n}, i32{~n}, i32{~n}, i32{n}, i32{n}, i32{~n});
            server.send(PKT_WEATHER, i32{type}, i32{n}, i32{1}, i32{n}, i32{1}, i32{n}, i32{n}, i32{1}, raw{far_cloud});
            pass_time(1100ms);
            EXPECT_LE(weather_elements.size(), 1024);
        }
}
