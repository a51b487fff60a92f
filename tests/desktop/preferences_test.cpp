/*
 * Checks how the ini file becomes the program's global settings and window records, and how these
 * go back into it. A test puts text into user/test.ini with load, which also runs load_prefs, and
 * then looks at globals such as cfg_scramble, data and main_window(). The saving tests change
 * those globals, call save_prefs and read the file again through stored. All of them meet in
 * ini_file, which the fixture points at the test's own file before anything is loaded.
 */
#include "desktop/preferences.h"

#include "audio/mixer_settings.h"
#include "desktop/program_folder.h"
#include "desktop/term_data.h"
#include "model/account.h"
#include "model/launch.h"
#include "model/map.h"
#include "model/options.h"
#include "model/server.h"
#include "platform/ini.h"
#include "platform/ticks.h"
#include "support/rig.h"

namespace {

class Preferences : public Rig {
protected:
    Preferences() { ini_file = library_file("user/test.ini"); }

    void load(std::string_view text) {
        put_file("user/test.ini", text);
        load_prefs();
    }

    // Opens the file afresh, so it shows what was written and not what the globals hold; "(none)"
    // tells a missing key from a stored value.
    static std::string stored(const char* section, const char* key) {
        return IniFile(ini_file).text(section, key, "(none)");
    }
};

TEST_F(Preferences, AnEmptyFileGivesTheDefaultsAndEachHintOnce) {
    load("");
    EXPECT_TRUE(use_sound && sound_hint && bigmap_hint && data[7].visible);
    EXPECT_EQ(colour_of(TERM_BLUE), 0x0033FFu);
    EXPECT_EQ(nick, "PLAYER");
    EXPECT_EQ(cfg_game_port, 18348);
    EXPECT_EQ(cfg_scramble, 42);
    EXPECT_EQ(data[3].font_want, "8X13.FON");

    // Not load(""), which would put the empty text back into the file before reading it.
    load_prefs();
    EXPECT_FALSE(sound_hint || bigmap_hint);
}

TEST_F(Preferences, ValuesAreKeptWithinTheirLimits) {
    // The quoted password has 21 characters, of which the first 18 are kept, leading space
    // included. Volumes are clamped to 0 to 100, fps is at least 1, and a font loses its folder.
    // Section and key names match in either case, as "[base]" and "sound" show.
    load("[base]\r\nsound=0\r\nAudioVolumeMusic=250\r\nAudioVolumeSound=-5\r\nAudioMaster=yes\r\n"
         "[Online]\r\npass=\" 34567890123456789012\"\r\nfps=0\r\nscramble=7\r\n"
         "[Recall window]\r\nFont=C:\\old\\6X10.FON\r\nWindowNumber=7\r\nWindowTitle=Seven\r\n"
         "[Choice window]\r\nWindowNumber=8\r\nWindowTitle=Eight\r\n");
    EXPECT_TRUE(quiet_mode);
    EXPECT_EQ(cfg_audio_music_volume, 100);
    EXPECT_EQ(cfg_audio_sound_volume, 0);
    EXPECT_FALSE(cfg_audio_master);
    EXPECT_EQ(pass, " 34567890123456789");
    EXPECT_EQ(cfg_client_fps(), 1);
    EXPECT_EQ(cfg_scramble, 7);
    EXPECT_EQ(data[2].font_want, "6X10.FON");
    EXPECT_EQ(cav_term_name[7], "Seven");
}

TEST_F(Preferences, TheMainWindowHasOneOfTwoHeights) {
    // Up to 24 rows give a map of 22 lines, and 25 or more give 44. The window has two rows more
    // than the map, so 24 or 46, and its width is 80 whatever Columns says.
    for (auto [rows, map_rows] : {std::pair{"-3", 22}, {"25", 44}, {"24", 22}, {"500", 44}}) {
        load("[Main window]\nColumns=40\nRows="s + rows);
        EXPECT_EQ(screen_hgt, map_rows) << rows;
        EXPECT_EQ(main_window().rows, map_rows + 2);
        EXPECT_EQ(main_window().cols, 80);
    }
}

TEST_F(Preferences, SavingWritesTheMixerAndWindowsButNotWhatHeldForOneRun) {
    load("");
    // The file changes after loading, so a save that wrote back its own copy of the nick would
    // lose the edit.
    put_file("user/test.ini", "[Online]\nnick=Edited meanwhile\n");
    use_sound = false;
    pass = "secret";
    cfg_audio_weather = false;
    cfg_audio_music_volume = 30;
    c_cfg.big_map = true;
    data[4].visible = false;
    data[4].position = {-20, 7};
    save_prefs();

    // The sound was switched off in memory after loading, yet the file gets 1.
    EXPECT_EQ(stored("Base", "Sound"), "1");
    EXPECT_EQ(stored("Online", "pass"), "(none)");
    EXPECT_EQ(stored("Online", "nick"), "Edited meanwhile");
    EXPECT_EQ(stored("Base", "AudioWeather"), "0");
    EXPECT_EQ(stored("Base", "AudioVolumeMusic"), "30");
    // The big map has 44 lines, and two more rows make 46.
    EXPECT_EQ(stored("Main window", "Rows"), "46");
    EXPECT_EQ(stored("Term-4 window", "Visible"), "0");
    EXPECT_EQ(stored("Term-4 window", "PositionX"), "-20");
}

TEST_F(Preferences, AMinimisedMainWindowKeepsItsPlaceButTheOthersAreRecorded) {
    load("[Main window]\nPositionX=40\nPositionY=50\n");
    // Windows reports this position for a minimised window; if it were saved, the window would
    // open off the screen next time.
    main_window().position = {-32000, -32000};
    data[5].position = {700, 600};
    main_window_minimised = true;
    save_prefs();

    EXPECT_EQ(stored("Main window", "PositionX"), "40");
    EXPECT_EQ(stored("Main window", "PositionY"), "50");
    EXPECT_EQ(stored("Term-5 window", "PositionX"), "700");
    EXPECT_EQ(stored("Term-5 window", "PositionY"), "600");
}

TEST_F(Preferences, CommentsSurviveWhereverTheyStand) {
    load("; top\n\n; section\n[Base]\n# key\nSound=1\n; last\n");
    // Saving twice shows whether comments are doubled or moved by a second pass. The last one must
    // stay at the end even though saving adds sections.
    save_prefs();
    save_prefs();

    std::string text = *file_text("user/test.ini");
    EXPECT_THAT(text, StartsWith("; top\n"));
    EXPECT_THAT(text, HasSubstr("; section\n[Base]\n"));
    EXPECT_THAT(text, HasSubstr("# key\nSound"));
    EXPECT_THAT(text, EndsWith("\n\n; last\n"));
}

TEST_F(Preferences, AFailedSaveIsReported) {
    ini_file = library_file("no/such/folder.ini");
    save_prefs();
    EXPECT_THAT(warnings(), ElementsAre("error: can't open " + ini_file + " for writing"));
}

} // namespace
