/*
 * Checks the fields around the map: the sidebar at its left, the status words and the line at the
 * bottom. Most tests call the drawing functions directly with values at a limit or far beyond it,
 * then compare text and colour on the screen. The main rule is that a field keeps to its own
 * cells: it must not run into the map, and a shorter text must cover all of a longer one.
 */
#include "model/map.h"
#include "model/options.h"
#include "model/server.h"
#include "support/rig.h"
#include "view/sidebar.h"
#include "view/status_line.h"
#include "view/whereabouts.h"

#include <climits>

using Sidebar = Rig;

TEST_F(Sidebar, WritesStatsInBothNotations) {
    // Above 18 the plain form shows the rest after the slash: 118 gives 18/100, and stars from 220
    // on. The linear form adds a tenth of the rest: 237 gives 18 + 21 = 39, and 238 would give 40,
    // which becomes stars.
    const struct {
        int value;
        std::string plain, linear;
    } cases[]{{18, "    18", "    18"},
              {19, " 18/01", "    18"},
              {118, "18/100", "    28"},
              {237, "18/219", "    39"},
              {238, "18/***", "    **"}};
    for (const auto& [value, plain, linear] : cases) {
        c_cfg.linear_stats = false;
        EXPECT_EQ(cnv_stat(value), plain);
        c_cfg.linear_stats = true;
        EXPECT_EQ(cnv_stat(value), linear);
    }
}

TEST_F(Sidebar, AFieldStaysOutOfTheMap) {
    Term_putstr(MAP_LEFT, 3, -1, TERM_WHITE, "#");
    prt_title("\377rGrand Master of Everything");
    // The title is cut before the map's first column, 13. The colour escape in front takes no
    // room.
    EXPECT_EQ(row(3), "Grand Master #");
    EXPECT_EQ(colour(0, 3), TERM_RED);
}

TEST_F(Sidebar, AFigureStaysOutOfTheMap) {
    // A fence along the map's first column: a figure that runs over would replace a # in its row.
    for (int y = 0; y < MAP_HEIGHT; y++) Term_putstr(MAP_LEFT, y, -1, TERM_WHITE, "#");
    prt_gold(INT_MIN);
    prt_ac(-32768);
    prt_hp(INT_MAX, INT_MIN);
    p_ptr->lev = p_ptr->max_lev = 32767;
    p_ptr->max_plv = 30000;
    prt_level();
    for (int y = 0; y < MAP_HEIGHT; y++) EXPECT_EQ(row(y).substr(MAP_LEFT, 1), "#") << y;
    EXPECT_EQ(row(6), "AU -99999999 #");
    EXPECT_EQ(row(17), "HP:-999999999#");
}

TEST_F(Sidebar, ColoursWhatIsLeftOfAReserve) {
    // On both sides of each limit: a tenth of the maximum is still red, and only a full reserve is
    // green.
    for (auto [current, attr] : {std::pair(10, TERM_RED), {11, TERM_YELLOW}, {99, TERM_YELLOW}, {100, TERM_L_GREEN}}) {
        prt_hp(100, current);
        EXPECT_EQ(colour(6, 17), attr) << current;
    }
}

TEST_F(Sidebar, TheExperienceBarCountsHalfCellsAndStaysInItsField) {
    c_cfg.exp_bar = true;
    c_cfg.font_map_solid_walls = false;
    exp_adv_prev = 100;
    exp_adv = 300;
    // The span from 100 to 300 is 20 half cells of 10 points each. 200 makes five whole cells; 210
    // adds half a cell, a sixth # in darker blue at column 8. Only nine cells fit, so at 290 the
    // bar is already full, and the colour of its first cell tells it from a finished one.
    const struct {
        int exp;
        std::string text;
        int col, attr;
    } cases[]{
        {200, "XP #####----", 7, TERM_L_BLUE},    {210, "XP ######---", 8, TERM_BLUE},
        {290, "XP #########", 3, TERM_BLUE},      {INT_MAX, "XP #########", 3, TERM_L_BLUE},
        {INT_MIN, "Xp ---------", 3, TERM_UMBER},
    };
    for (const auto& [exp, text, col, attr] : cases) {
        p_ptr->exp = exp;
        prt_level();
        EXPECT_EQ(row(5), text);
        EXPECT_EQ(colour(col, 5), attr) << exp;
    }

    // With no distance between the two levels there is nothing to divide by, and stars fill the
    // bar.
    exp_adv = exp_adv_prev;
    prt_level();
    EXPECT_EQ(row(5), "Xp *********");
}

TEST_F(Sidebar, ShowsALostLevelAndTheExperienceStillNeeded) {
    c_cfg.exp_need = true;
    c_cfg.exp_bar = false;
    p_ptr->lev = 7;
    p_ptr->max_lev = 8;
    p_ptr->max_plv = 12;
    p_ptr->exp = 250;
    exp_adv = 300;
    prt_level();
    EXPECT_EQ(row(4), "LEVEL  7(12)");
    EXPECT_EQ(colour(7, 4), TERM_YELLOW);
    // The figure is 250 - 300, what the character has less what the next level needs.
    EXPECT_EQ(row(5), "XP       -50");
}

TEST_F(Sidebar, ThePartyLayoutListsMembersInPlaceOfStats) {
    client_mode = CLIENT_PARTY;
    // Stat, armour and sanity have no place in this layout, so these three calls must leave the
    // screen blank.
    prt_stat(0, 18, 18, 18);
    prt_ac(5);
    prt_sane(TERM_GREEN, "Sound");
    prt_hp(90, 45);
    prt_sp(8, 8);
    prt_party_stats(1, TERM_WHITE, "Annabel", 3, 20, 30, 1, 2);
    // The shorter name must wipe out the rest of "Annabel".
    prt_party_stats(1, TERM_WHITE, "Ann", 3, 20, 30, 1, 2);
    // Only members 0 to 2 have a place; numbers outside that range draw nothing.
    for (int member : {-1, 3, INT_MAX}) prt_party_stats(member, TERM_WHITE, "Nobody", 1, 1, 1, 1, 1);
    EXPECT_THAT(
        screen(),
        StartsWith("\n\n\n\n\n\n\n\nHP:   90   45\nMP:    8    8\n\n\n\n\n\nAnn\nHP:   30   20\nSP:    2    1\n\n"));
    EXPECT_THAT(screen(), Not(HasSubstr("Nobody")));

    prt_party_stats(1, TERM_WHITE, "", 0, 0, 0, 0, 0);
    // An empty name clears the member's rows: the 15 line ends run from row 9 to the bottom.
    EXPECT_THAT(screen(), HasSubstr("MP:    8    8" + std::string(15, '\n')));
}

TEST_F(Sidebar, EachStatusWordCoversTheOneBefore) {
    // The words stand below the map, so a map of 10 rows puts them in rows 10 and 11.
    screen_hgt = 10;
    // The order matters: words that share a place follow each other, so a shorter one, such as
    // "Graze" after "Nasty cut", shows whether the old one was covered. The values sit at the
    // limits, as 1001 and 1000 do for cuts.
    const struct {
        void (*draw)(int);
        int value, x, y;
        std::string word;
        int attr;
    } cases[]{
        {prt_cut, 1001, 0, 10, "Mortal wound", TERM_L_RED}, {prt_cut, 1000, 0, 10, "Deep gash", TERM_RED},
        {prt_cut, 100, 0, 10, "Nasty cut", TERM_ORANGE},    {prt_cut, -5, 0, 10, "Graze", TERM_YELLOW},
        {prt_hunger, 15000, 0, 11, "Gorged", TERM_GREEN},   {prt_hunger, 1000, 0, 11, "Weak", TERM_ORANGE},
        {prt_hunger, 999, 0, 11, "Weak", TERM_RED},         {prt_stun, 101, 38, 11, "Knocked out", TERM_RED},
        {prt_stun, 50, 38, 11, "Stun", TERM_ORANGE},        {prt_speed, 12, 50, 11, "Fast +12", TERM_L_GREEN},
    };
    for (const auto& [draw, value, x, y, word, attr] : cases) {
        draw(value);
        EXPECT_EQ(row(y).substr(x), word);
        EXPECT_EQ(colour(x, y), attr) << word;
    }
}

TEST_F(Sidebar, TheSpeedTellsWhereTeleportingIsImpossible) {
    prt_depth({.town = true, .colour = TERM_WHITE, .colour_sector = TERM_L_DARK, .name = "*Jail"});
    EXPECT_EQ(row(23).substr(50), "No-Teleport          *Jail *");
    prt_speed(3);
    // The sector's colour from prt_depth wins over the usual colour of a speed.
    EXPECT_EQ(colour(50, 23), TERM_L_DARK);

    prt_depth({.colour_sector = TERM_WHITE});
    // No new speed was drawn: prt_depth has to repaint the last one itself once the sector allows
    // teleporting.
    EXPECT_EQ(colour(50, 23), TERM_L_GREEN);
}

TEST_F(Playing, TheHealthBarBorrowsTheSectorsRow) {
    server.send(PKT_AFK, 1, PKT_DEPTH, i16{5}, i16{40}, i16{0}, 0, TERM_WHITE, TERM_WHITE, "");
    server.send(PKT_MONSTER_HEALTH, 3, TERM_RED);
    EXPECT_EQ(row(21), "[***-------]");
    server.send(PKT_MONSTER_HEALTH, 200, TERM_RED);
    // 200 is far more than the ten cells of the bar and must only fill it.
    EXPECT_EQ(row(21), "[**********]");
    server.send(PKT_MONSTER_HEALTH, 0, 0);
    // Without a monster to show, the row gives the sector back, though no new depth packet has
    // come.
    EXPECT_EQ(row(21), "(5 ,40)  AFK");
}
