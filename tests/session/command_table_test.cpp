/*
 * Types keys into a playing client and checks the outcome of the command they start: the packet
 * that reaches the server, the screen that opens, or the way the client quits. Most tests walk a
 * table of cases within one session, so each case has to leave the client back at the map with no
 * key or packet pending for the next.
 */
#include "session/command_table.h"

#include "audio/mixer_settings.h"
#include "console/keymap.h"
#include "model/items.h"
#include "model/options.h"
#include "support/rig.h"

#include <filesystem>

namespace {

using CommandTable = Playing;

TEST_F(CommandTable, KeysThatGoStraightToTheServer) {
    // An octal escape ends after three digits, so "\0234" is one control key followed by the
    // direction 4. The minus sign gives direction 10, and escape at the direction prompt cancels
    // without sending.
    const std::pair<std::string_view, std::string> cases[] = {
        {",", packet(PKT_STAY)},
        {"g", packet(PKT_STAY)},
        {"R", packet(PKT_REST)},
        {"<", packet(PKT_GO_UP)},
        {">", packet(PKT_GO_DOWN)},
        {"s", packet(PKT_SEARCH)},
        {"S", packet(PKT_TOGGLE_SEARCH)},
        {"_", packet(PKT_SIP)},
        {"V", packet(PKT_CLOAK)},
        {"p", packet(PKT_TELEKINESIS)},
        {"!", packet(PKT_BBS)},
        {"(", packet(PKT_TARGET_FRIENDLY, i16{0})},
        {")", packet(PKT_CLEAR_BUFFER)},
        {" ", packet(PKT_CLEAR_ACTIONS)},
        {"\022", packet(PKT_REDRAW, 0)},
        {"7", packet(PKT_WALK, 7)},
        {";4", packet(PKT_WALK, 4)},
        {".6", packet(PKT_RUN, 6)},
        {"+2", packet(PKT_TUNNEL, 2)},
        {"o8", packet(PKT_OPEN, 8)},
        {"c1", packet(PKT_CLOSE, 1)},
        {"B3", packet(PKT_BASH, 3)},
        {"D9", packet(PKT_DISARM, 9)},
        {"\0234", packet(PKT_SPIKE, 4)},
        {"f-", packet(PKT_FIRE, 10)},
        {"j6", packet(PKT_STEAL, 6)},
        {"o\e", ""},
        {"\r\e-", ""},
    };
    for (const auto& [typed, sent] : cases) {
        keys(typed);
        EXPECT_EQ(server.received(), sent) << typed;
    }
}

TEST_F(CommandTable, UnusedCommandsAreSentAsRawKeys) {
    // The literal is split after \37 because a 0 right behind it would be read as \370. The
    // unsigned type keeps \310 at 200 instead of a negative number.
    for (const uint8_t key : "\1\2\4\5\6\7\10\12\13\14\21\26\27\31\32\34\37"
                             "09JNOTXYZny[\\^`\177\310"s) {
        // Setting the command directly passes by the keymap. It is cleared again before time
        // passes, so that the running client does not find it still set.
        command_cmd = key;
        process_command();
        command_cmd = 0;
        pass_time(10ms);
        EXPECT_EQ(server.received(), packet(PKT_RAW_KEY, key));
    }
}

TEST_F(CommandTable, KeysThatOpenAScreen) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\t", "Packet Loss:"},     {"C", "Social Class"}, {"P", "Party/Guild"},
        {"]", "Dungeon Master"},    {"%", "acro"},         {"&", "Auto-Inscriptions"},
        {"\020", "Message Recall"}, {"?", "ESC to exit"},  {"h4", "House commands"},
    };
    // Escape must bring back exactly this screen, not just close the title.
    const std::string map = screen();
    for (const auto& [typed, title] : cases) {
        keys(typed);
        EXPECT_THAT(screen(), HasSubstr(title));
        keys("\e");
        EXPECT_EQ(screen(), map);
    }
}

TEST_F(CommandTable, TheScreenshotAndChatKeysWorkOnlyInTheScreensThatOfferThem) {
    const struct {
        std::vector<std::string> ways_in;
        bool screenshot, chat;
    } groups[] = {
        {{"", "=", "=1", "=w", "%", "G", "~", "C", "?", "\020", "\017"}, true, true},
        {{"&", "\025", "\t", "P", "Pe", "]", "]31", "h4", "h42", "M", "l", "L", "i", "e", "d"}, true, false},
        {{"=A", "*", "o"}, false, false},
    };
    // Four escapes are enough for the deepest way in, such as "]31".
    const auto leave = [&] { type("\e\e\e\e"); };
    give(0, TV_POTION, "a Potion");
    for (const auto& [ways_in, screenshot, chat] : groups) {
        for (const std::string& way_in : ways_in) {
            type(way_in + "\024");
            // remove() returns whether the file was there, and deleting it frees the same name for
            // the next way in.
            EXPECT_EQ(std::filesystem::remove(library_file("user/screenshot0001.xhtml")), screenshot) << way_in;
            leave();
            type(way_in + ":");
            EXPECT_EQ(row(0) == "Message:", chat) << way_in;
            leave();
        }
    }
}

TEST_F(CommandTable, TheRogueLikeKeysBringTheirDirection) {
    c_cfg.rogue_like_commands = true;
    // The keymap is set up again after the option has changed.
    keymap_init();
    const bool music_was_on = cfg_audio_music;
    // K runs north, Control-L tunnels east and Control-Q switches the music, none of them asking
    // for a direction.
    keys("K\014\021");
    EXPECT_EQ(server.received(), packet(PKT_RUN, 8, PKT_TUNNEL, 6));
    EXPECT_NE(cfg_audio_music, music_was_on);
}

TEST_F(CommandTable, ControlXQuitsWithoutAnError) {
    keys("\030");
    EXPECT_TRUE(has_quit());
    // No reason at all marks a normal exit; an empty string would still be a reason.
    EXPECT_EQ(quit_reason(), std::nullopt);
    EXPECT_THAT(server.received(), StartsWith(packet(PKT_QUIT)));
}

} // namespace
