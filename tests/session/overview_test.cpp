/*
 * Plays the character list that comes between account login and character creation. A test hands
 * the client one server reply, built from flag bits and listed characters, and compares screen
 * rows with what those should produce. It then types keys and checks the login packet, the quit or
 * the next question that follows. Two tests set the character's name beforehand, and there the
 * list has to be passed over without a key.
 */
#include "model/character.h"
#include "session/logging_in.h"

namespace {

using Overview = LoggingIn;

constexpr int IRONMAN = 0x01, TEST_SERVER = 0x10, BOTH_DEDICATED_SLOTS = 0xC0;

TEST_F(Overview, ListsTheCharactersAndTheFreeSlots) {
    // The 99 given for Cid yields an empty race name, hence the two spaces before "Warrior" in row
    // 5, where Bob's row has "Elf".
    reach_overview(server_flags() + listed("Bob", 0, "in Bree") + listed("Cid", 0, "", 99));
    EXPECT_EQ(row(1), "          (You can create up to 8 different characters to play with)");
    EXPECT_EQ(row(4), "   a) Bob the level 12 Elf Warrior                       in Bree");
    EXPECT_EQ(row(5), "   b) Cid the level 12  Warrior");
    EXPECT_EQ(row(6), "   <free slot>");
    EXPECT_EQ(row(11), "   <free slot>");
    EXPECT_EQ(row(13), "  N) Create a new character");
    EXPECT_EQ(row(14), "");
    EXPECT_EQ(row(19), "  Q) Quit the game");

    // Just the last key logs in: c lies beyond the two entries, and neither n nor E followed by
    // Escape may send a packet.
    type("cnE\033b");
    EXPECT_EQ(server.received(), packet(PKT_LOGIN, "Cid"));
}

TEST_F(Overview, AnIronmanServerHasRoomForOne) {
    // Two characters are sent although one is the maximum; row 5 stays empty, so b must not pick
    // Cid below.
    reach_overview(server_flags(IRONMAN | TEST_SERVER) + listed("Bob") + listed("Cid"));
    EXPECT_EQ(row(5), "");
    EXPECT_EQ(row(6), "  (Maximum of 1 character reached.");
    EXPECT_THAT(row(21), HasSubstr("IRONMAN_SERVER"));
    EXPECT_THAT(row(22), HasSubstr("TEST_SERVER"));

    type("bNQ");
    EXPECT_TRUE(has_quit());
    EXPECT_EQ(quit_reason(), std::nullopt);
}

TEST_F(Overview, ADedicatedSlotTakesACharacterOfARandomName) {
    // Bob takes one of the two dedicated slots, so rows 5 to 12 keep eight ordinary free ones and
    // row 13 offers the other dedicated one.
    reach_overview(server_flags(BOTH_DEDICATED_SLOTS) + listed("Bob", BIRTH_DED_IDDC));
    EXPECT_THAT(row(1), HasSubstr("up to 8+2 different"));
    EXPECT_EQ(row(4).substr(52), "IDDC");
    EXPECT_EQ(row(12), "   <free slot>");
    EXPECT_EQ(row(13), "   <free PvP-exclusive slot>");

    type("E");
    EXPECT_EQ(row(18), "   New name: Ann");
    type("\033");
    // The label "   New name: " is 13 characters long. The name behind it is read off the screen
    // because it cannot be known beforehand.
    const std::string name = row(18).substr(13);
    EXPECT_NE(name, "Ann");
    type("\r");
    EXPECT_EQ(server.received(), packet(PKT_LOGIN, name));

    server.send(3);
    type("faan\033p");
    EXPECT_EQ(character.sex, BIRTH_PVP | BIRTH_DED_PVP);
}

TEST_F(Overview, IsSkippedForACharacterNamedOnTheCommandLine) {
    // The lower-case spelling finds the listed character, and the login carries the list's own
    // spelling.
    cname = "bob";
    reach_overview(server_flags() + listed("Bob") + listed("Cid"));
    EXPECT_EQ(server.received(), packet(PKT_LOGIN, "Bob"));

    // The rest of the list has not been taken for the answer.
    server.send(3);
    EXPECT_THAT(screen(), HasSubstr("Choose a sex"));
}

TEST_F(Overview, IsSkippedForAReincarnation) {
    // No key is typed in this test: the file named after cname answers the questions of character
    // creation.
    put_file("user/Dead.dna", "heading\n9\n0\n1\n0\n10\n11\n12\n13\n14\n15\n");
    cname = "Dead";
    auto_reincarnation = true;
    reach_overview(server_flags() + listed("Bob"));
    server.send(3);
    EXPECT_EQ(row(6), " Race  : Elf");
    EXPECT_EQ(row(21), " Entering game...  [Hit any key]");
}

} // namespace
