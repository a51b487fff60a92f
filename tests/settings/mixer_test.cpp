/*
 * Works the audio mixer with raw keys, as a player would, and reads the results from the global
 * audio settings. A control key opens the mixer, letters go straight to a switch or slider, and
 * digits move the cursor or a slider. The tests rely on the mixer staying open between calls until
 * Escape is sent.
 */
#include "audio/mixer_settings.h"
#include "console/macros.h"
#include "support/rig.h"

namespace {

constexpr const char* OPEN_MIXER = "\x15";

} // namespace

TEST_F(Playing, TheMixersSlidersMoveInStepsAndStayInRange) {
    keys(OPEN_MIXER + "M"s);
    // Plus and minus stop at the ends, so 95 goes up to 100 and 5 down to 0. Enter and space also
    // add 10 but wrap once they pass 100: 90 becomes 100, while 95 becomes 0.
    const std::tuple<int, const char*, int> cases[]{{95, "+", 100},  {95, "\r", 0},  {95, "-", 85}, {5, "2", 0},
                                                    {100, "8", 100}, {90, " ", 100}, {40, "-", 30}};
    for (const auto& [before, typed, after] : cases) {
        cfg_audio_music_volume = before;
        keys(typed);
        EXPECT_EQ(cfg_audio_music_volume, after) << before << typed;
    }
    EXPECT_EQ(row(14).at(54), '=');
}

TEST_F(Playing, TheMixerFlipsSwitchesAndRemembersItsPlace) {
    audio_music = 1;
    // Split so that the 4 is not read as another digit of the \x escape.
    keys(OPEN_MIXER + "ms\x0E"
                      "4\e"s);
    EXPECT_THAT((std::array{cfg_audio_master, cfg_audio_music, cfg_audio_sound, cfg_audio_weather}),
                ElementsAre(false, false, false, true));

    keys(OPEN_MIXER);
    EXPECT_EQ(colour(72, 20), TERM_ORANGE);
    EXPECT_EQ(row(4), "            Music pack detected.  No sound pack seems to be installed.");
    // 6 takes back the earlier step to the left, plus switches the master on, and x means nothing
    // here, hence the single beep.
    keys("6+x");
    EXPECT_THAT(row(12), StartsWith("   [X]       [ ]"));
    EXPECT_EQ(beeps(), 1);
}

TEST_F(Playing, TheMixerHidesTheCursorWhileItsArrowKeysWorkAndCommandMacrosDoNot) {
    const std::string right = "\x1Fx4D\r", down = "\x1Fx50\r";
    macro_add(right, "6", MacroKind::hybrid);
    macro_add(down, "2", MacroKind::hybrid);
    // If this macro ran, w would act as a and flip the master switch. Instead the weather switch
    // changes, so the key itself got through.
    macro_add("w", "a", MacroKind::command);

    keys(OPEN_MIXER + right + right + right + right + right + down + "w");
    EXPECT_EQ(cfg_audio_music_volume, 90);
    EXPECT_FALSE(cfg_audio_weather);
    EXPECT_TRUE(cfg_audio_master);
    EXPECT_FALSE(cav_term[0]->scr.cv);
}
