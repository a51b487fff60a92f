/*
 * Checks the party and guild menu: which command each key sends, when news of the party is drawn,
 * and what the guild options allow. The menu stays open from one command to the next, so the tests
 * chain keys without reopening it.
 */
#include "core/version.h"
#include "model/party.h"
#include "support/rig.h"

namespace {

using PartyMenu = Playing;

TEST_F(PartyMenu, EachKeyAsksForItsNameAndSendsItsCommand) {
    const struct {
        std::string_view key, prompt;
        PacketCode code;
        int command;
    } cases[] = {
        {"1", "Enter party name:", PKT_PARTY, 1},  {"2", "Enter party name:", PKT_PARTY, 7},
        {"3", "Enter party name:", PKT_PARTY, 2},  {"4", "Enter player name:", PKT_PARTY, 3},
        {"P", "Make peace with:", PKT_PARTY, 6},   {"A", "Enter player/party to attack:", PKT_PARTY, 5},
        {"a", "Enter guild name:", PKT_GUILD, 1},  {"b", "Enter guild name:", PKT_GUILD, 2},
        {"C", "Enter player name:", PKT_GUILD, 3},
    };
    keys("P");
    for (const auto& [key, prompt, code, command] : cases) {
        keys(key);
        EXPECT_EQ(row(19), prompt);
        keys("Owls\r");
        EXPECT_EQ(server.received(), packet(code, i16{command}, "Owls")) << key;
    }
    // Esc at a prompt and n at the question send nothing; 5 leaves the party without asking, D
    // leaves the guild only after y.
    keys("1Ow\eDn5Dy");
    EXPECT_EQ(server.received(), packet(PKT_PARTY, i16{4}, "", PKT_GUILD, i16{4}, ""));
}

TEST_F(PartyMenu, FollowsThePartyOnlyWhileItIsOnView) {
    keys("P");
    EXPECT_EQ(row(4), "     (3) Add yourself to party");
    server.send(PKT_PARTY, "Owls", "2 members", "Ann");
    EXPECT_EQ(row(21), "Owls (2 members, Ann)");
    keys("3");
    EXPECT_EQ(row(19), "Enter player name:");

    // First Esc leaves the prompt and e opens the guild options; then two Escs and ] lead to
    // another menu. The news must draw on neither.
    for (const char* elsewhere : {"\ee", "\e\e]"}) {
        keys(elsewhere);
        const std::string before = screen();
        server.send(PKT_PARTY, "Owls", "3 members", "Ann");
        EXPECT_EQ(screen(), before);
    }

    keys("\eP");
    server.send(PKT_SPECIAL_OTHER, PKT_SPECIAL_LINE, i32{1}, i32{0}, TERM_WHITE, "News of the day");
    const std::string listing = screen();
    server.send(PKT_PARTY, "Owls", "4 members", "Ann");
    EXPECT_EQ(screen(), listing);
    keys("\e");
    // Closing the listing restores the rows saved beneath it, so the count is the 3 received
    // earlier and not the 4 that came meanwhile.
    EXPECT_EQ(row(21), "Owls (3 members, Ann)");
}

TEST_F(PartyMenu, OldServersHaveNoGuildOptions) {
    server_version = {4, 5, 2, 0};
    keys("Pe");
    EXPECT_THAT(row(0), HasSubstr("Party/Guild commands"));
    EXPECT_EQ(row(11), "     (D) Leave guild");
    EXPECT_EQ(row(12), "");
}

TEST_F(PartyMenu, OnlyTheGuildMasterChangesTheOptions) {
    keys("Pe");
    EXPECT_EQ(row(2), "     You are not in a guild.");

    guild_info.name = "Smiths";
    guild.flags = 0x09;
    type("1234");
    EXPECT_EQ(server.received(), "");
    EXPECT_EQ(row(4), "     adders     : YES");
    EXPECT_EQ(row(16), "");

    guild_master = true;
    // Both toggles start from the same flags, since only the server's reply may change them: 0x09
    // without 0x08 is 0x01, and 0x09 with 0x04 is 0x0D. A local change would have made the second
    // 0x05. Esc at the second 3 sends nothing.
    keys("12325\r3\e4Bob\r");
    EXPECT_EQ(row(16), "     (1) Toggle 'enable-adders' flag");
    EXPECT_EQ(server.received(),
              packet(PKT_GUILD_CONFIG, i32{0}, i32{0x01}, "") + packet(PKT_GUILD_CONFIG, i32{0}, i32{0x0D}, "") +
                  packet(PKT_GUILD_CONFIG, i32{1}, i32{25}, "") + packet(PKT_GUILD_CONFIG, i32{2}, i32{-1}, "Bob"));
}

} // namespace
