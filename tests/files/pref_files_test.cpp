/*
 * Covers the notation for keys, the reader of preference lines and the dumps that write such
 * lines. Files are read through load(), which returns the complaints printed on the way, so an
 * empty string means that each line was accepted. The dump tests write a file, clear the settings
 * and read it back, which shows that writer and reader agree.
 */
#include "files/pref_files.h"

#include "console/keymap.h"
#include "console/macros.h"
#include "files/key_notation.h"
#include "files/pref_dumps.h"
#include "model/client_setup.h"
#include "model/options.h"
#include "support/rig.h"

namespace {

TEST(KeyNotation, DecodesEveryEscape) {
    // A hex escape takes two digits, and one that is no digit counts as zero: \x4z is 0x40, '@'.
    // An unknown escape gives nothing, a zero byte ends the text, and an escape cut off by the end
    // is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {R"(\e\w\\\^\s\b\n\r\t)", "\033`\\^ \b\n\r\t"},
        {R"(^_Sx48\r)", "\037Sx48\r"},
        {R"(\x4a\xFF\x4z)", "J\377@"},
        {R"(\101\377)", "A\377"},
        {R"(a\qb)", "ab"},
        {R"(a\000b)", "a"},
        {R"(a\x4)", "a"},
        {R"(a\10)", "a"},
        {R"(a\)", "a"},
        {"a^", "a"},
    };
    for (const auto& [notation, keys] : cases) EXPECT_EQ(text_to_ascii(notation), keys) << notation;
}

TEST(KeyNotation, EveryKeyIsReadBackAsItWasWritten) {
    // \034 is written as a caret and one backslash; the backslash after it already begins \x7F. A
    // reader must therefore take the caret and its next character together.
    EXPECT_EQ(ascii_to_text("\037Sx48\r `05\034\177\351"), R"(^_Sx48\r\s\w05^\\x7F\xE9)");

    std::string all_keys;
    // Zero is left out because it would end the text.
    for (int key = 1; key < 256; key++) all_keys += static_cast<char>(key);
    EXPECT_EQ(text_to_ascii(ascii_to_text(all_keys)), all_keys);
}

class PrefFiles : public Rig {
protected:
    /// Gives what the reader complained of.
    std::string load(std::string_view content) {
        put_file("user/test.prf", content);
        testing::internal::CaptureStdout();
        // Bad lines do not make the whole file fail; they show up in the captured output instead.
        EXPECT_TRUE(process_pref_file("test.prf"));
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(PrefFiles, TellGoodLinesFromBadOnes) {
    for (const char* line : {"", " X:nothing", "# note", "E:1", "V:4.5", "U:101:1:1", "D:x", "R:-12:1:1", "W:257:1"})
        EXPECT_TRUE(process_pref_file_aux(line)) << line;
    for (const char* line : {"A", "A=b", "Z:1", "R:1140:1:1", "R:99999999999:1:1", "K:1024:1:1", "F:-1:1:1", "U:1:1",
                             "S:1:2", "K:1\\:2:3", "K:':':3", "W:8:0", "W:1", "X:nothing", "%:missing.prf"})
        EXPECT_FALSE(process_pref_file_aux(line)) << line;
    // U:101:1:1 was accepted above but must store nothing.
    EXPECT_EQ(Client_setup.u_attr[101], 0);
}

TEST_F(PrefFiles, SetLooksKeymapsOptionsAndWindows) {
    // Numbers may be decimal, hex or octal: 0x0B is 11 and 041 is '!'. R entries are stored 12
    // places up, so R:0 fills r_attr[12]. K:5:0:0 leaves the earlier look in place. Key 226 is 'b'
    // with the high bit set, and its direction 5 is stored as 0. Window flag 33 counts as 1.
    EXPECT_EQ(load("R:0:0x0B:0x40\nK:5:3/041\nK:5:0:0\nF:255:1:2\nU:100:4:5\nS:97:59:8\nS:226:59:5\n"
                   "X:nothing\nY:rogue_like_commands\nW:2:0\nW:2:33"),
              "Error in 'X:nothing' parsing 'test.prf'.\n");

    const client_setup_t& looks = Client_setup;
    EXPECT_THAT((std::array{looks.r_attr[12], looks.r_char[12], looks.k_attr[5], looks.k_char[5], looks.f_char[255],
                            looks.u_attr[100]}),
                ElementsAre(11, '@', 3, '!', 2, 4));
    EXPECT_THAT((std::array{keymap_cmds['a'], keymap_dirs['a'], keymap_cmds['b'], keymap_dirs['b']}),
                ElementsAre(';', 8, ';', 0));
    EXPECT_TRUE(c_cfg.rogue_like_commands);

    // The key sets are built again at login and whenever the options change; the player's keys stay.
    keymap_init();
    EXPECT_THAT((std::array{keymap_cmds['a'], keymap_dirs['a'], keymap_cmds['j'], keymap_dirs['j']}),
                ElementsAre(';', 8, ';', 2));
    EXPECT_EQ(window_flag[2], PW_INVEN | PW_EQUIP);
}

TEST_F(PrefFiles, AnActionServesTheMacrosBehindItWhateverEndsTheLines) {
    // P:early comes before any action and makes no macro, and D:a, which has no line end, removes
    // the one from P:a, leaving b and c. The control byte and the tab in the action together
    // become eight spaces.
    EXPECT_EQ(load("P:early\r\nA:q\001\t1\rP:a\n\nH:b\r\nC:c\nD:a"), "");

    ASSERT_EQ(macro_table().size(), 2u);
    EXPECT_EQ(macro_find("b")->action, "q        1");
    EXPECT_EQ(macro_find("b")->kind, MacroKind::hybrid);
    EXPECT_EQ(macro_find("c")->kind, MacroKind::command);
}

TEST_F(PrefFiles, FilesThatIncludeEachOtherAreReadOnce) {
    put_file("user/other.prf", "%:test.prf\nW:1:0\n");
    // The inner include is refused as a bad line, but reading goes on: other.prf sets flag 0 and
    // test.prf then sets flag 1.
    EXPECT_EQ(load("%:other.prf\nW:1:1\n"), "Error in '%:test.prf' parsing 'other.prf'.\n");
    EXPECT_EQ(window_flag[1], PW_INVEN | PW_EQUIP);
}

TEST_F(PrefFiles, AMacroDumpIsReadBackAndTheFirstBackupStays) {
    macro_add("\037x3B\r", "m `05", MacroKind::hybrid);
    put_file("user/m.prf", "oldest");
    ASSERT_TRUE(macro_dump("m.prf"));
    EXPECT_EQ(file_text("user/m.prf"),
              "\n\n# Automatic macro dump\n\n# Macro '0'\n\nA:m\\s\\w05\nH:^_x3B\\r\n\n\n\n\n\n\n");

    const std::string long_action(5000, '\033');
    macro_add("z", long_action, MacroKind::command);
    // The first dump moved the old file to m.prf.bak. This second one must not replace that backup
    // with the first dump.
    ASSERT_TRUE(macro_dump("m.prf"));
    EXPECT_EQ(file_text("user/m.prf.bak"), "oldest");

    macro_wipe();
    process_pref_file("m.prf");
    ASSERT_EQ(macro_table().size(), 2u);
    // Neither writing nor reading may cut a line of thousands of characters.
    EXPECT_EQ(macro_table()[1].action, long_action);
    EXPECT_EQ(macro_table()[1].kind, MacroKind::command);
    EXPECT_FALSE(macro_dump("no/such/folder.prf"));
}

TEST_F(PrefFiles, AnOptionDumpIsReadBack) {
    c_cfg.rogue_like_commands = true;
    window_flag = {PW_INVEN, PW_MINIMAP, PW_LAGOMETER};
    ASSERT_TRUE(options_dump("o.opt"));

    const std::string dump = *file_text("user/o.opt");
    EXPECT_THAT(dump, StartsWith("\n\n# Automatic option dump\n\n# Option '"));
    EXPECT_THAT(dump,
                EndsWith(":flash_player\n\n\n# Window 'Inventory', Flag 'Display lag-o-meter'\nW:2:7\n\n\n\n\n\n"));

    reset_options();
    window_flag = {};
    EXPECT_EQ(load(dump), "");
    EXPECT_TRUE(c_cfg.rogue_like_commands);
    // The flags of the first two windows do not come back; those of window 2 do.
    EXPECT_THAT(window_flag, ElementsAre(0, 0, PW_LAGOMETER, 0, 0, 0, 0, 0));
}

} // namespace
