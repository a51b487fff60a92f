/*
 * Opens the options menu, types keys at it, and checks the screen, the options in memory and the
 * packets sent. The fixture starts the menu on a connected client, so the first key of a test is
 * already a choice in it. Typed keys go in one at a time, and the client runs until it waits
 * again, so a check can follow at once. Some effects show while a page is still open, others only
 * after the menu is left.
 */
#include "settings/options_menu.h"

#include "console/keymap.h"
#include "model/options.h"
#include "model/server.h"
#include "support/rig.h"
#include "term/window_hooks.h"

namespace {

struct OptionsMenu : Playing {
    OptionsMenu() { start(do_cmd_options); }
};

TEST_F(OptionsMenu, EachKeyOpensItsPage) {
    const struct {
        const char* key;
        const char* title;
        int last_row;
        const char* last_option;
    } pages[]{
        {"1", "User Interface Options 1 (Up/Down moves", 23, "(exp_bar)"},
        {"2", "User Interface Options 2", 23, "(flash_player)"},
        {"3", "Audio Options", 21, "(no_house_sfx)"},
        {"4", "Game-Play Options 1", 23, "(big_map)"},
        {"5", "Game-Play Options 2", 18, "(disable_flush)"},
    };
    for (const auto& page : pages) {
        type(page.key);
        EXPECT_THAT(row(0), StartsWith(page.title));
        EXPECT_THAT(row(page.last_row), EndsWith(page.last_option));
        type("\e");
    }
}

TEST_F(OptionsMenu, TheOtherKeysReachFontsChatAndInstaller) {
    static int font_set = 0;
    window_hooks.change_font = [](int set) { font_set = set; };
    type("c");
    EXPECT_EQ(font_set, -1);

    type(":hi\r");
    EXPECT_EQ(server.received(), packet(PKT_MESSAGE, "hi"));

    type("I");
    EXPECT_EQ(row(9), "Press any key to return to options menu...");
}

TEST_F(OptionsMenu, SettingASwitchMovesOnAndWrapsAround) {
    // The cursor starts on the first option, so - wraps to the last one, exp_bar on row 23.
    // Setting that wraps the cursor back to row 2.
    type("1-s");
    EXPECT_TRUE(c_cfg.exp_bar);
    EXPECT_EQ(colour(0, 2), TERM_L_BLUE);

    type("lh t");
    EXPECT_EQ(row(2), "Rogue-like keymap (for covering lack of a numpad): yes  (rogue_like_commands)");
    EXPECT_EQ(row(3), "Show dungeon level in feet                       : no   (depth_in_feet)");
    EXPECT_TRUE(c_cfg.show_weights);
    EXPECT_TRUE(c_cfg.font_map_solid_walls);

    type("?");
    EXPECT_EQ(beeps(), 1);
}

TEST_F(OptionsMenu, LeavingPutsTheOptionsIntoEffect) {
    type("1y\e");
    EXPECT_EQ(server.received(), "");

    type("\x18");
    // Kept, because received() empties the socket and a second call would return only newer bytes.
    const std::string sent = server.received();
    EXPECT_THAT(sent, StartsWith(packet(PKT_OPTIONS, 1, 0, 0, 1)));
    EXPECT_EQ(sent.size(), 129u);
    // The y went to the first option, the rogue-like keymap, which turns k into direction 8.
    EXPECT_EQ(keymap_dirs['k'], 8);
    EXPECT_THAT(screen(), Not(HasSubstr("LEVEL")));
}

TEST_F(OptionsMenu, AnotherStyleOfExperienceRedrawsTheSidebar) {
    type("1-y\e\e");
    EXPECT_THAT(screen(), HasSubstr("LEVEL"));
}

TEST_F(OptionsMenu, TheBigMapActsAtOnce) {
    sflags1 = SFLG1_BIG_MAP;
    type("4-y");
    EXPECT_EQ(server.received(), packet(PKT_SCREEN_DIMENSIONS, i32{66}, i32{44}));
    // Setting the option wrapped the cursor to the top, so - is needed to get back to the last
    // row.
    type("-n");
    EXPECT_EQ(server.received(), packet(PKT_SCREEN_DIMENSIONS, i32{66}, i32{22}));
}

TEST_F(OptionsMenu, OptionsAndWindowFlagsSurviveASaveAndALoad) {
    c_cfg.easy_tunnel = true;
    c_cfg.easy_open = false;
    window_flag[6] = PW_LAGOMETER;
    type("s\r");
    EXPECT_TRUE(file_text("user/Tester.opt"));

    // Wiping both kinds of value first makes sure that what is checked below came from the file.
    reset_options();
    window_flag[6] = 0;
    type("l\r");
    EXPECT_TRUE(c_cfg.easy_tunnel);
    EXPECT_FALSE(c_cfg.easy_open);
    EXPECT_EQ(window_flag[6], PW_LAGOMETER);

    type("sno such folder/x\r");
    EXPECT_THAT(last_message(), EndsWith("Saving the options failed!"));
}

} // namespace
