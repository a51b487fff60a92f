/*
 * Checks how party and guild packets are stored and shown in the party menu, the guild options and
 * the party sidebar. Data that arrives while its page is closed must be kept and appear when the
 * page opens. If the page is open, it is redrawn in place, without disturbing a prompt or a screen
 * on top of it.
 */
#include "model/party.h"
#include "model/server.h"
#include "receive/receiving.h"

TEST_F(Receiving, ThePartyMenuFollowsThePacketsWithoutMovingTheCursor) {
    trickle(PKT_GUILD, "Owls", "3 members", "owner: Ann");
    EXPECT_EQ(row(22), "");

    // The 1 opens a prompt and "ab" is typed into it, so the packets that follow arrive in the
    // middle of the input. Row 19 is where the cursor must stay.
    type("P1ab");
    EXPECT_EQ(row(4), "     (3) Add yourself to party");
    EXPECT_EQ(row(21), "(You are not in a party.)");
    EXPECT_EQ(row(22), "Owls (3 members, owner: Ann)");

    trickle(PKT_PARTY, "Cats", "1", "me");
    EXPECT_EQ(row(4), "     (3) Add a player to party");
    EXPECT_EQ(row(21), "Cats (1, me)");
    EXPECT_EQ(Term_locate().y, 19);

    server_version = {4, 4, 7};
    // An older server's three texts are shown on lines of their own and not as one line with
    // brackets.
    server.send(PKT_PARTY, "Dogs", "2", "you");
    EXPECT_THAT(screen(), HasSubstr("\nDogs\n2\nyou\n"));

    // An empty name means no guild, and the menu entry changes back with it.
    server.send(PKT_GUILD, "", "", "");
    EXPECT_EQ(row(9), "     (b) Add yourself to guild");
    EXPECT_EQ(row(22), "(You are not in a guild.)");
}

TEST_F(Receiving, TheGuildOptionsFollowThePackets) {
    server.send(PKT_GUILD, "Owls", "3", "Ann");
    type("Pe");
    // The fourth number, 6, is the count of names behind it. All six are read, but the page lists
    // five, so F is absent. Flag 0x08 turns on adders and leaves autoreadd off.
    trickle(PKT_GUILD_CONFIG, i32{1}, i32{0x08}, i32{20}, i32{6}, i32{30}, i32{31}, i32{8}, "A", "B", "C", "D", "E",
            "F");
    server.send(PKT_GUILD, "Owls", "4", "Ann");
    EXPECT_THAT(screen(), HasSubstr(R"(
     The guild hall is located in the north-eastern area of (30,31).

     adders     : YES
         Allows players designated via /guild_adder command to add others.
     autoreadd  : no
         If a guild mate ghost-dies then the next character he logs on with
         - if it is newly created - is automatically added to the guild again.
     minlev     : 20
         Minimum character level required to get added to the guild.
     Adders are: A, B, C
                 D, E
)"));
    EXPECT_EQ(colour(18, 9), TERM_YELLOW);
    EXPECT_TRUE(guild_master);

    // A location of -1,-1 means that there is no hall, and the 99 behind it has no visible effect.
    // One name replaces the whole earlier list.
    server.send(PKT_GUILD_CONFIG, i32{0}, i32{0}, i32{0}, i32{1}, i32{-1}, i32{-1}, i32{99}, "Z");
    EXPECT_EQ(row(2), "     The guild does not own a guild hall.");
    EXPECT_THAT(screen(), HasSubstr("Adders are: Z\n\n"));

    // The listing now covers the options page, so a new configuration must not draw over it.
    server.send(PKT_SPECIAL_OTHER);
    const std::string listing = screen();
    server.send(PKT_GUILD_CONFIG, i32{0}, i32{0}, i32{0}, i32{1}, i32{-1}, i32{-1}, i32{99}, "Y");
    EXPECT_EQ(screen(), listing);
}

TEST_F(Receiving, ThePartySidebarShowsEachMembersReserves) {
    client_mode = CLIENT_PARTY;
    keys("C");
    // The packet has the current value before the maximum, 5 of 50 and 7 of 8, while the sidebar
    // shows the maximum first.
    trickle(PKT_PARTY_STATS, i32{0}, i32{TERM_YELLOW}, "Ann", i32{12}, i32{5}, i32{50}, i32{7}, i32{8});
    keys("\e");
    EXPECT_EQ(row(11), "Ann");
    EXPECT_EQ(row(12), "HP:   50    5");
    EXPECT_EQ(row(13), "SP:    8    7");
    EXPECT_EQ(colour(0, 11), TERM_YELLOW);
}
