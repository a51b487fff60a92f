/*
 * Checks the packets that describe the character, and the sidebar, status line, character sheet
 * and bonus grid made from them. Most tests send packets through trickle, which also proves that
 * each is taken whole and not before its last byte. Values are stored even while a menu is open
 * and drawn when it closes. Further tests cover old layouts, low-reserve warnings, indexes out of
 * range, preference files and character dumps.
 */
#include "model/bonuses.h"
#include "model/character.h"
#include "model/options.h"
#include "model/uniques.h"
#include "platform/ticks.h"
#include "receive/receiving.h"
#include "term/saved_screens.h"

TEST_F(Receiving, FillsTheSidebarAndTheStatusLineBeneathAMenu) {
    // The sheet stays open while all packets arrive, so the sidebar seen at the end is drawn from
    // stored values.
    keys("C");
    const std::string menu = screen();

    trickle(PKT_CHAR_INFO, i16{1}, i16{1}, i16{0}, i16{1}, i16{0}, "Ilse");
    trickle(PKT_TITLE, "Novice");
    trickle(PKT_EXPERIENCE, i16{5}, i16{5}, i16{5}, i32{120}, i32{120}, i32{200}, i32{100});
    trickle(PKT_GOLD, i32{4321}, i32{0});
    trickle(PKT_ENCUMBERMENT, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    // Values above 18 are shown as 18 and a remainder: 68 is 18/50. The next packet has 12 under a
    // maximum of 17, which gives the small letters of "Chr".
    trickle(PKT_STAT, 0, i16{68}, i16{68}, i16{20}, i16{68});
    trickle(PKT_STAT, 5, i16{17}, i16{12}, i16{9}, i16{17});
    trickle(PKT_SANITY, TERM_GREEN, "Sound of mind");
    trickle(PKT_AC, i16{10}, i16{-3});
    trickle(PKT_HP, i16{100}, i16{42});
    // -9999 marks a character without mana, shown as a dash.
    trickle(PKT_SP, i16{-9999}, i16{-9999});
    trickle(PKT_STAMINA, i16{10}, i16{9});
    trickle(PKT_EXTRA_STATUS, "Bl Dw");
    // The third number is the depth in steps of 50 feet, so -3 gives -150ft.
    trickle(PKT_DEPTH, i16{32}, i16{7}, i16{-3}, 0, TERM_WHITE, TERM_L_GREEN, "Pit");
    trickle(PKT_AFK, 1);
    trickle(PKT_CUT, i16{30});
    trickle(PKT_FOOD, i16{2500});
    for (int ailment : {PKT_BLIND, PKT_CONFUSED, PKT_FEAR, PKT_POISON}) trickle(ailment, 1);
    // 256 has a low byte of zero, so "Searching" would vanish if the value were cut to a byte.
    trickle(PKT_STATE, i16{0}, i16{256}, i16{1});
    trickle(PKT_SPEED, i16{-2});
    trickle(PKT_BPR, 3, TERM_WHITE);
    EXPECT_EQ(screen(), menu);

    keys("\e");
    EXPECT_EQ(screen(), R"(
Elf
Mage
Novice
LEVEL      5
XP       120
AU      4321
(/\|[}}F(((]

STR:   18/50




Chr:      12
SN:Sound of
AC:        7
HP:  42/ 100
MP:   -/   -
ST:   9/  10
Bl Dw
(32,7 )  AFK
Bad cut
Hungry Blind Confused Afraid Poisoned Searching   Slow -2     3 BpR   -150ft
)");
}

TEST_F(Receiving, FillsTheCharacterSheet) {
    c_cfg.depth_in_feet = true;
    trickle(PKT_CHAR_INFO, i16{1}, i16{0}, i16{0}, i16{0}, i16{0x06}, "Ilse");
    trickle(PKT_VARIOUS, i16{70}, i16{150}, i16{33}, i16{8}, "Player");
    for (int stat = 0; stat < 6; ++stat)
        trickle(PKT_STAT, stat, i16{18 + stat}, i16{stat == 1 ? 9 : 18 + stat}, i16{0}, i16{18});
    // The melee figures are 1 + 100 = 101 and 2 + 200 = 202. Ranged hit is 1 + 10 = 11, but ranged
    // damage is the 20 alone, without the 2.
    trickle(PKT_PLUSSES, i16{1}, i16{2}, i16{10}, i16{20}, i16{100}, i16{200});
    trickle(PKT_AC, i16{10}, i16{5});
    // 1005 is level 5 with 1000 added, and that addition is what sets half_exp to 10. Of the two
    // totals, the maximum of 130 comes before the current 120.
    trickle(PKT_EXPERIENCE, i16{1005}, i16{5}, i16{5}, i32{130}, i32{120}, i32{200}, i32{100});
    trickle(PKT_GOLD, i32{77}, i32{0});
    trickle(PKT_HP, i16{100}, i16{42});
    trickle(PKT_SP, i16{-9999}, i16{-9999});
    trickle(PKT_SANITY, TERM_GREEN, "Sound");
    // The colour code in front must not appear in the status field.
    trickle(PKT_TITLE, "\377rGhost (dead)");
    trickle(PKT_SKILLS, i16{60}, i16{240}, i16{95}, i16{-1}, i16{8}, i16{18}, i16{48}, i16{60}, i16{3}, i16{2}, i16{1},
            i16{4});
    trickle(PKT_DEPTH, i16{32}, i16{31}, i16{0}, 1, TERM_WHITE, TERM_WHITE, "Town");
    trickle(PKT_HISTORY, i16{3}, "You have green eyes.");

    keys("C");
    EXPECT_THAT(screen(), StartsWith(R"(
 Name        : Ilse             Age                 33       STR:     18
 Sex         : Female           Height              70       Int:      9  18/01
 Race        : Elf              Weight             150       WIS:  18/02
 Class       : Warrior          Social Class         8       DEX:  18/03
 Body        : Player                                        CON:  18/04
                                                             CHR:  18/05
 Mode        : Hellish (one life, extra hard)

 +To MHit          101      Level              5    Hit Points       42/ 100
 +To MDamage       202      Experience       120    MP (Mana)          -
 +To RHit           11      Max Exp          130    Sanity         Sound
 +To RDamage        20      Exp to Adv.      200
 Total AC           15      Gold              77    Status      Ghost (dead)

 Fighting    : Good         Perception  : Poor         Blows/Round:  3
 Bows/Throw  : Legendary    Searching   : Fair         Shots/Round:  2
 Saving Throw: Legendary    Disarming   : Very Good
 Stealth     : Very Bad     Magic Device: Excellent    Infra-Vision: 40 feet

 You are at surface (0 ft) of world map sector 32,31.
)"));
    // Both rows read "Legendary", but for 240 and 95, so the colour is what tells them apart.
    EXPECT_EQ(colour(15, 16), TERM_L_GREEN);
    EXPECT_EQ(colour(15, 17), TERM_L_UMBER);
    EXPECT_EQ(half_exp, 10);

    keys("h");
    EXPECT_EQ(row(18), "          You have green eyes.");
}

TEST_F(Receiving, ReadsTheLayoutsOfOldServers) {
    server_version = {4, 4, 1, 5};
    // This layout has neither the trait nor the name, so the mode comes fourth and cname keeps its
    // earlier value.
    trickle(PKT_CHAR_INFO, i16{1}, i16{1}, i16{1}, i16{0x08});
    EXPECT_EQ(p_ptr->mode, 0x08);
    EXPECT_EQ(cname, "Tester");

    // Without the plain 1000 of newer servers, 999 is taken as a level. The last field is missing
    // too, and exp_adv_prev takes the 70 of the field before it.
    trickle(PKT_EXPERIENCE, i16{999}, i16{9}, i16{9}, i32{5}, i32{5}, i32{70});
    EXPECT_EQ(p_ptr->lev, 999);
    EXPECT_EQ(exp_adv_prev, 70);

    // Twelve flags instead of thirteen; the last two appear at columns 6 and 8.
    trickle(PKT_ENCUMBERMENT, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(row(7), "      } (");

    trickle(PKT_DEPTH, i16{1}, i16{2}, i16{0}, 1, i16{TERM_BLUE}, "Town");
    EXPECT_EQ(colour(75, 23), TERM_ORANGE);
    EXPECT_EQ(colour(0, 21), TERM_L_GREEN);

    server_version = {4, 4, 1, 6};
    trickle(PKT_DEPTH, i16{1}, i16{2}, i16{0}, 1, i16{TERM_BLUE}, "Town");
    EXPECT_EQ(colour(75, 23), TERM_BLUE);

    server_version = {4, 5, 2};
    trickle(PKT_CHAR_INFO, i16{0}, i16{0}, i16{4}, i16{1}, i16{0});
    EXPECT_EQ(character.trait, 4);
}

TEST_F(Receiving, WarnsBelowAFifthOfAReserveThatTheCharacterHas) {
    c_cfg.alert_hitpoint = c_cfg.alert_mana = true;
    // 20 of 100 is exactly a fifth and does not warn yet, while 19 does. The -9999 stands for no
    // mana at all, and for sanity the colour decides, not the text.
    server.send(PKT_HP, i16{100}, i16{20}, PKT_SP, i16{-9999}, i16{-9999}, PKT_SANITY, TERM_RED, "Vegetable");
    EXPECT_EQ(beeps(), 0);

    server.send(PKT_HP, i16{100}, i16{19});
    EXPECT_EQ(last_message(), "\377R*** LOW HITPOINT WARNING! ***");
    server.send(PKT_SP, i16{50}, i16{9});
    EXPECT_EQ(last_message(), "\377R*** LOW MANA WARNING! ***");
    server.send(PKT_SANITY, TERM_MULTI, "Mad");
    EXPECT_EQ(last_message(), "\377R*** LOW SANITY WARNING! ***");
    EXPECT_EQ(beeps(), 3);
}

TEST_F(Receiving, ABonusColumnShowsAtOnceInAWindowWithTheGrid) {
    window_flag[3] = PW_CHARACTER;
    csheet_page = SHEET_GRID;
    // These 19 bytes fill rows 1 to 19 of the column. The last, \375, is -3 as a signed byte, and
    // shows as a 3 in light red. The symbol '(' is row 20.
    const std::string bonuses = "\1\2\3\4\5\6\7\10\11\1\2\3\4\5\6\7\10\11\375";
    server.send(PKT_BONI_COL, 1, raw{bonuses}, 0x02, raw{std::string(11, 0)}, 0x08, TERM_UMBER, '(');

    std::string column;
    for (int y = 1; y <= 20; ++y) column += row(y, 3).at(46);
    EXPECT_EQ(column, "1234567891234567893(");
    EXPECT_EQ(colour(46, 19, 3), TERM_L_RED);
    EXPECT_THAT(row(1, 3), StartsWith("Fire:.+."));
    EXPECT_THAT(row(8, 3), HasSubstr("Levi:.~."));
}

// The indexes are the first ones past their tables, or -1. A skipped packet must still be read to
// its end, which trickle checks, or the stream would fall out of step.
TEST_F(Receiving, APacketWithAnIndexOutOfRangeIsSkipped) {
    const std::string blank = screen();
    trickle(PKT_STAT, 6, i16{1}, i16{1}, i16{1}, i16{1});
    trickle(PKT_HISTORY, i16{4}, "line");
    trickle(PKT_BONI_COL, 15, raw{std::string(34, 1)});
    for (int index : {-1, 300}) {
        trickle(PKT_UNIQUE_MONSTER, i32{index}, i32{1}, "Nobody");
        trickle(PKT_SKILL_MOD, i32{index}, i32{1}, i32{1}, i32{1}, 0, i32{1});
        trickle(PKT_SKILL_INIT, i16{index}, i16{0}, i16{0}, i16{0}, i32{0}, 0, "a", "b", "c");
        trickle(PKT_SPELL_INFO, i32{0}, i32{0}, i32{0}, i16{16}, i16{8}, i16{index}, "spell");
    }
    trickle(PKT_STORE, 120, 1, i16{1}, i16{1}, i32{1}, "ware", 1, 1, i16{0});
    trickle(PKT_STORE_ACTION, 6, i16{1}, i16{1}, "Buy", 1, 'p', i16{0}, 0);
    trickle(PKT_AUTOINSCRIBE, 38);
    EXPECT_EQ(screen(), blank);
    EXPECT_THAT(server.received(), IsEmpty());

    // 299 is the last valid index, and a name of 70 characters is cut to 59.
    trickle(PKT_UNIQUE_MONSTER, i32{299}, i32{2}, std::string(70, 'x'));
    EXPECT_EQ(r_unique[299], UNIQUE_ASSISTED);
    EXPECT_EQ(r_unique_name[299].size(), 59);
    // Cut to a byte, 256 + UNIQUE_SLAIN would look like UNIQUE_SLAIN.
    trickle(PKT_UNIQUE_MONSTER, i32{298}, i32{256 + UNIQUE_SLAIN}, "Nobody");
    EXPECT_NE(r_unique[298], UNIQUE_SLAIN);
}

TEST_F(Receiving, OnlyTheFirstCharacterPacketLoadsItsFiles) {
    put_file("user/Ilse.prf", "Y:exp_need\n");
    server.send(PKT_CHAR_INFO, i16{0}, i16{0}, i16{0}, i16{0}, i16{0}, "Ilse");
    EXPECT_TRUE(c_cfg.exp_need);

    // The option is switched off by hand, so a second reading of the file would turn it on again.
    c_cfg.exp_need = false;
    // The race, -5, is out of range as well, and its row in the sidebar stays empty.
    server.send(PKT_CHAR_INFO, i16{-5}, i16{999}, i16{77}, i16{0}, i16{0}, "Ilse");
    EXPECT_FALSE(c_cfg.exp_need);
    EXPECT_EQ(row(1), "");
}

TEST_F(Receiving, ADumpShowsTheMainScreenAndLeavesOpenMenusAlone) {
    server.send(PKT_TITLE, "Wanderer");
    start([] {
        // Uses up all places for saved screens, so the dump has to reach the main screen without
        // saving another one.
        for (int i = 0; i < MAX_SAVED_SCREENS; ++i) {
            Term_save();
            Term_clear();
            Term_putstr(0, 0, -1, TERM_WHITE, "menu " + std::to_string(i));
        }
    });
    const std::string menu = screen();

    // The slashes in the name and in the suffix become underscores, which keeps the files inside
    // the user directory.
    cname = "../Ilse";
    trickle(PKT_CHARDUMP, "/win");
    EXPECT_EQ(screen(), menu);
    EXPECT_EQ(screen_icky, MAX_SAVED_SCREENS);

    const std::string stem = "user/.._Ilse_win_" + time_stamp();
    EXPECT_THAT(file_text(stem + ".txt").value_or(""), testing::ContainsRegex("Surroundings.*Wanderer"));
    EXPECT_THAT(file_text(stem + "_screenshot.xhtml").value_or(""), HasSubstr("Wanderer"));

    server_version = {4, 4, 2};
    // This older packet has no suffix, and the file is named with "-death" instead.
    trickle(PKT_CHARDUMP);
    EXPECT_TRUE(file_text("user/.._Ilse-death_" + time_stamp() + ".txt"));
}
