/*
 * Checks which preference files are read at start-up, in what order, and what they leave behind. A
 * test plants files or takes the shipped ones, runs the main step and, where the character
 * matters, the player step after it. The outcome is read from shared state: the macro table,
 * window_flag, the files on disk and the packets that reached the server.
 */
#include "files/startup_files.h"

#include "console/keymap.h"
#include "console/macros.h"
#include "model/character.h"
#include "model/options.h"
#include "model/server.h"
#include "support/rig.h"

namespace {

class StartupFiles : public Playing {
protected:
    /// Gives each file a macro of its own name, so that the table shows the order in which they were read.
    void plant(const std::vector<std::string>& names) {
        for (const std::string& name : names) put_file("user/" + name, "A:x\nP:" + name + "\n");
    }

    static std::vector<std::string> files_read() {
        std::vector<std::string> names;
        for (const Macro& macro : macro_table()) names.push_back(macro.trigger);
        return names;
    }
};

TEST_F(StartupFiles, AreReadFromTheGeneralToTheParticular) {
    const std::vector<std::string> order{"pref.prf",       "global.opt", "pref-win.prf",  "font-win.prf",
                                         "global-win.opt", "Tester.opt", "global.prf",    "Human.prf",
                                         "Warrior.prf",    "Tester.prf", "arcade-win.prf"};
    plant(order);
    s_ARCADE = true;

    initialize_main_pref_files();
    initialize_player_pref_files();
    EXPECT_EQ(files_read(), order);
    pass_time(20ms);
    EXPECT_THAT(server.received(), StartsWith(packet(PKT_OPTIONS)));
}

TEST_F(StartupFiles, NamesFromTheServerStayInTheUserFolder) {
    put_file("text/secret.prf", "A:x\nP:secret\n");
    // Joined to the user folder, this name would lead to user/../text/secret.prf, which is the
    // file planted above.
    cname = "../text/secret";
    character.race = 99;
    initialize_player_pref_files();
    EXPECT_THAT(files_read(), IsEmpty());
}

TEST_F(StartupFiles, OldWindowFlagsAreConvertedAndSaved) {
    put_file("user/global.opt", "W:1:7\n");
    initialize_main_pref_files();
    EXPECT_EQ(file_text("user/global.opt"), "W:1:7\n");

    // Unlike W:1:7, which left its file untouched, these lines get new bit numbers. Window 2 ends
    // as 0x09: bit 0 stays, and 19 becomes 3, written back as W:2:3. Window 3 has 4 turned into 7,
    // hence 0x80. Window 1 is back at 0 although the first file named it.
    put_file("user/global.opt", "W:2:0\nW:2:19\nW:3:4\n");
    initialize_main_pref_files();
    EXPECT_THAT(window_flag, ElementsAre(0, 0, 0x09, 0x80, 0, 0, 0, 0));
    EXPECT_THAT(*file_text("user/global.opt"), HasSubstr("W:2:3\n"));
}

TEST_F(StartupFiles, TheShippedOnesFillTheWindowsAndMakeTheArrowsWork) {
    use_shipped("user");
    testing::internal::CaptureStdout();
    initialize_main_pref_files();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_THAT(window_flag, ElementsAre(0, PW_MSG_ALL, PW_INVEN, PW_CHARACTER, PW_MSG_CHAT, PW_EQUIP, 0, 0));

    const std::pair<std::string, int> directions[] = {{"4F", 1}, {"50", 2}, {"51", 3}, {"4B", 4},
                                                      {"4D", 6}, {"47", 7}, {"48", 8}, {"49", 9}};
    for (bool rogue_like : {false, true}) {
        c_cfg.rogue_like_commands = rogue_like;
        // The keymap must be built anew after the option changes, or the second round would test
        // the first key set again.
        keymap_init();
        for (const auto& [scan_code, dir] : directions) {
            // A key arrives as character 31, the held modifier, x, the hexadecimal scan code and a
            // return. Up with Shift is "\037Sx48\r" and must run in direction 8.
            for (const char* held : {"", "S", "C"}) keys("\037"s + held + "x" + scan_code + "\r");
            EXPECT_EQ(server.received(), packet(PKT_WALK, dir, PKT_RUN, dir, PKT_TUNNEL, dir));
        }
    }

    // An arrow pressed inside the message prompt must neither add to the text nor send a walk.
    type(":a");
    keys("\037x48\r");
    type("\r");
    EXPECT_EQ(server.received(), packet(PKT_MESSAGE, "a"));
}

} // namespace
