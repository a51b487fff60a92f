/*
 * Drives do_weather() step by step through the global weather settings and checks the particle
 * list, the clouds and the terminal rows it leaves behind. The fixture picks rain and places the
 * weather panel at the map's corner; each test then sets wind, speeds, particles or clouds before
 * it steps. Since the state is global, the order of assignments and steps within a test matters.
 */
#include "model/map.h"
#include "model/weather.h"
#include "platform/ticks.h"
#include "support/rig.h"
#include "term/saved_screens.h"
#include "view/weather_particles.h"

struct Weather : Rig {
    Weather() {
        weather_type = WEATHER_RAIN;
        weather_panel_x = MAP_LEFT;
        weather_panel_y = MAP_TOP;
    }

    // Ten steps make one tick. The second call in each step must change nothing, or the counts and
    // positions expected below would come out too high.
    static void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ticks10 = (ticks10 + 1) % 10;
            ticks += ticks10 == 0;
            do_weather();
            do_weather(); // frames may come faster than steps
        }
    }
};

TEST_F(Weather, MakesParticlesInPassesAndBursts) {
    weather_type = 32;
    weather_intensity = 4;
    weather_gen_speed = 5;
    step(4);
    EXPECT_EQ(weather_elements.size(), 12);
    step();
    EXPECT_EQ(weather_elements.size(), 16);

    // A pace that is already overdue when the server quickens it goes on.
    step(4);
    weather_gen_speed = 2;
    step();
    EXPECT_EQ(weather_elements.size(), 20);

    // A burst of four would take 1021 to 1025. The size has to stay as it is, without even a part
    // of the burst.
    weather_elements.resize(1021);
    step(2);
    EXPECT_EQ(weather_elements.size(), 1021);
}

TEST_F(Weather, RainFallsWithTheWindBeneathAMenuAndLeavesTheMapAsItWas) {
    weather_wind = 3;
    weather_speed_rain = 1;
    weather_elements = {{20, 5, 9, WEATHER_RAIN}};
    // The first index is the column: this cell lies under the drop's first position, and the last
    // check finds the '#' again at column 20.
    panel_map_c[7][5] = '#';
    step();
    EXPECT_EQ(row(6), std::string(20, ' ') + "\\");
    EXPECT_EQ(weather_particles_seen, 1);
    {
        // While the menu is up the drop moves on unseen. It shows at its new place, one column to
        // the right, once the saved screen is restored.
        SavedScreen menu;
        Term_clear();
        step();
        EXPECT_EQ(row(7), "");
    }
    EXPECT_EQ(row(7), std::string(21, ' ') + "\\");

    step(2);
    EXPECT_THAT(weather_elements, IsEmpty());
    EXPECT_EQ(row(6) + row(7) + row(8) + row(9), std::string(20, ' ') + "#");
}

TEST_F(Weather, SnowFallsOneRowFurtherThanRainAndTheFieldWrapsAround) {
    weather_wind = 2;
    weather_speed_rain = weather_speed_snow = 1;
    // From 63 the rain is gone after one step and the snow after two. The third drop starts at 1,
    // is blown to the left and comes back at 196.
    weather_elements = {{9, 63, 70, WEATHER_RAIN}, {9, 63, 70, WEATHER_SNOW}, {1, 0, 20, WEATHER_RAIN}};
    step();
    ASSERT_EQ(weather_elements.size(), 2);
    EXPECT_EQ(weather_elements[0].type, WEATHER_SNOW);
    EXPECT_EQ(weather_elements[1].x, 196);
    step();
    EXPECT_EQ(weather_elements.size(), 1);
}

TEST_F(Weather, FallsOnlyUnderCloudsWhichDrift) {
    clouds[3] = Cloud{100, 20, 100, 20, 40, 150, -50};
    weather_type = 9991;
    step();
    EXPECT_THAT(weather_elements, Not(IsEmpty()));
    for (const WeatherParticle& drop : weather_elements) EXPECT_LE(std::max(abs(drop.x - 100), abs(drop.y - 20)), 20);

    step(199);
    // After 200 steps in all, 150 has moved the cloud by 3 and -50 by -1, which is one cell for
    // every 10,000 of speed times steps.
    EXPECT_EQ(std::tie(clouds[3]->x1, clouds[3]->x2, clouds[3]->y1), std::tuple(103, 103, 19));
}
