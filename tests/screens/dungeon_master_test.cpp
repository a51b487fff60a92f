/*
 * Types keys into the Dungeon Master menus and compares the bytes that reach the server. The
 * fixture opens the main menu, a test enters one submenu, and the helper then plays its cases in
 * order without reopening anything. A case therefore starts from the menu and the choices that the
 * one before it left behind.
 */
#include "core/random.h"
#include "core/version.h"
#include "model/options.h"
#include "support/rig.h"

namespace {

class DungeonMaster : public Playing {
protected:
    DungeonMaster() { keys("]"); }

    /// Each case is typed in turn; an empty record stands for nothing sent.
    void expect_records(int group, std::initializer_list<std::pair<std::string_view, std::string>> cases) {
        for (const auto& [typed, record] : cases) {
            keys(typed);
            EXPECT_EQ(server.received(), record.empty() ? "" : packet(PKT_MASTER, i16{group}, record)) << typed;
        }
    }
};

TEST_F(DungeonMaster, LevelsAndDungeons) {
    keys("1");
    // Level 200 is cut to 127, the byte \177. In the dungeon records a first answer of y gives 't'
    // instead of 'd'. Each of the three flag bytes is odd and so never zero, and a final 7 adds a
    // byte where a final 0 adds none.
    expect_records(1, {
                          {"1", "s"},
                          {"2", "u"},
                          {"4", "R"},
                          {"5200\r", "T\177"},
                          {"35\r9\r\r\r\r\r\r\r\r\r\r\r0\r", packet('D', 5, 9, 'd', 0x01, 0x13, 0x01)},
                          {"35\r9\rynyynyy7\r", packet('D', 5, 9, 't', 0x0F, 0x0D, 0x01, 7)},
                          {"35\r9\rnynnyyy3\ryyny0\r", packet('D', 5, 9, 'd', 0x01, 0x33, 0x4D)},
                          {"35\r9\rnynnyyn\eynnnnn0\r", packet('D', 5, 9, 'd', 0x01, 0x93, 0x81)},
                          {"35\r9\rnynnynyynny0\r", packet('D', 5, 9, 'd', 0x05, 0x53, 0x01)},
                      });
    server_version = {4, 5, 6, 0, 0, 1}; // which knows no themes
    expect_records(1, {{"30\r9\rnnnnnyn", "D"}});
}

TEST_F(DungeonMaster, Building) {
    keys("2");
    EXPECT_EQ(row(13), "     (0) Any feature");
    EXPECT_EQ(row(15), "     (a) Build Mode Off");
    EXPECT_EQ(row(18), "Command:");
    expect_records(2, {
                          {"1", packet(56, 'T')},
                          {"8300\r", "\031T300"},
                          {"9Keep out\r", "\025TKeep out"},
                          {"9\e", ""},
                          {"0200\r", packet(200, 'T')},
                          {"0\e", ""},
                          {"a", "\001F"},
                      });
}

TEST_F(DungeonMaster, OneTreeInFiveIsOfTheRareKind) {
    Rand_state_init(1);
    keys("2" + std::string(200, '3'));
    const std::string sent = server.received();
    const auto rare = std::ranges::count(sent, '\333');
    // One in five of 200 presses is 40. The seed makes the run repeatable, and the wide margin
    // leaves room for another generator.
    EXPECT_NEAR(rare, 40, 20);
    EXPECT_EQ(std::ranges::count(sent, 96), 200 - rare);
}

TEST_F(DungeonMaster, SummoningAsksWhatAndThenHow) {
    keys("33");
    EXPECT_EQ(row(17), "     (e) Random");
    // A case without a leading Esc keeps the creature chosen before it: "4" sends the Cave orc
    // again. The count 3 typed for it also returns in the G and g records, where none is typed.
    // Depth 40 goes out as the byte '('.
    expect_records(3, {
                          {"\e7", "F"},
                          {"5\r6", "T\0010"},
                          {"7", "F\0010"},
                          {"1213\r", "x\003oCave orc"},
                          {"4", "G\003oCave orc"},
                          {"\e2c5", "T\001urandom"},
                          {"\e323", "g\003UGiant skeleton troll"},
                          {"\e440\r22\r", "X\002d("},
                          {"\e5Ann\r5", "T\001sAnn"},
                          {"\e7", "F\001s"},
                      });
}

TEST_F(DungeonMaster, VaultsPlayersAndScripts) {
    keys("41");
    // A vault number is sent less 127 in one byte: 130 gives 3, 127 gives 0 and sends nothing, and
    // Esc counts as 0, which gives -127, the byte \201.
    expect_records(4, {{"1127\r", ""}, {"1\e", "v#\201"}, {"1130\r", "v#\003"}, {"2\r", ""}, {"2Maze\r", "vnMaze"}});
    keys("\e\e5");
    expect_records(5, {{"3Ann\r", "kAnn"}, {"6\e", ""}, {"8{rRun!\r", "B\377rRun!"}});
    keys("\e6");
    expect_records(9, {{"ereset()\r", "reset()"}});
    keys("2");
    EXPECT_EQ(server.received(), packet(PKT_SPECIAL_LINE, 9, i32{0}));
}

TEST_F(DungeonMaster, ControlXLeavesNoMenu) {
    c_cfg.ring_bell = true;
    type("\030\024");
    EXPECT_EQ(row(2), "Dungeon Master commands");
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(file_text("user/screenshot0001.xhtml"));
    type("1\030");
    EXPECT_EQ(row(2), "Level commands");
    EXPECT_EQ(beeps(), 1);
}

} // namespace
