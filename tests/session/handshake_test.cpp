/*
 * Plays the server's side of a connection, from the first contact packet to the start of the game,
 * and checks what the client sends, shows and gives as its reason for quitting. The steps are
 * contact, verify, setup with the tables and message of the day, character list, login answer,
 * play request and play reply. The base fixture starts the client and can bring it to a chosen
 * step; the tests then vary the bytes, how they are cut, the server's version or the moment of
 * failure. received() is also called just to discard requests already checked elsewhere.
 */
#include "audio/mixer_settings.h"
#include "model/character.h"
#include "model/map.h"
#include "model/server.h"
#include "net/dispatch.h"
#include "platform/sockets.h"
#include "platform/ticks.h"
#include "session/logging_in.h"

namespace {

using Handshake = LoggingIn;

// Two bytes for each of 2559 entries in four tables, 5118 in all.
constexpr size_t LOOKS_SIZE = 2 * (127 + 256 + 1024 + 1152);

TEST_F(Handshake, ANewPlayerCreatesACharacterAndPlays) {
    // The U line must turn up as the first pair of the looks in the play request and the R line as
    // the last pair; the Y line sets the first option byte.
    put_file("user/pref.prf", "U:0:7:8\nR:1139:9:10\nY:rogue_like_commands\n");
    audio_sfx = 5;
    audio_music = 6;

    launch();
    const std::string contact = server.received();
    EXPECT_THAT(contact, StartsWith(packet(i32{12345}, "PLAYER")));
    EXPECT_EQ(contact.substr(13), packet(255, "Ann", GetLocalHostName(), i16{0xFFFF}, i32{4}, i32{5}, i32{8}, i32{0},
                                         i32{0}, i32{1000000}));

    server.send_bytes(contact_reply(3));
    // The password "pw" goes out as "Z]" here, but unchanged to the very old server further down.
    EXPECT_EQ(server.received(), packet(PKT_VERIFY, "PLAYER", "Ann", "Z]"));
    server.send_bytes(verify_reply() + setup_block());
    EXPECT_EQ(server.received(), packet(PKT_LOGIN, ""));
    server.send_bytes(server_flags() + end_of_list());
    // N asks for a new name, which is sent with a capital letter.
    type("Ncid\r");
    EXPECT_EQ(server.received(), packet(PKT_LOGIN, "Cid"));

    // The answer 3 starts character creation; 0 goes straight to the play request.
    server.send(3);
    type("mabn+\033g ");
    EXPECT_EQ(row(0), "Welcome!");
    type(" ");
    const std::string play = server.received();
    // 25 is the packet code and twelve two-byte numbers. Then come 128 option bytes, two four-byte
    // screen sizes and the looks.
    ASSERT_EQ(play.size(), 25 + 128 + 8 + LOOKS_SIZE);
    // Race 1 stands before class 0 here, the reverse of the order in which they are asked. The
    // 26th byte is the first option, switched on by the preferences.
    EXPECT_EQ(play.substr(0, 26), packet(PKT_PLAY, i16{5}, i16{1}, i16{0}, i16{0}, i16{5}, i16{6}, i16{11}, i16{10},
                                         i16{10}, i16{10}, i16{10}, i16{10}, 1));
    EXPECT_EQ(play.substr(25 + 128, 10), packet(i32{66}, i32{22}, 7, 8));
    EXPECT_THAT(play, EndsWith(packet(9, 10)));

    server.send_bytes(play_reply());
    type("k");
    EXPECT_THAT(server.received(), HasSubstr(packet(PKT_WALK, 8)));
    EXPECT_THAT(warnings(), IsEmpty());
}

class CutStream : public LoggingIn, public testing::WithParamInterface<size_t> {};

// A step may find just part of its data, or data that belongs to later steps. Neither may change
// the outcome, so pieces of one byte, seven bytes and 10000 bytes must give the same session.
TEST_P(CutStream, GivesTheSameSession) {
    const std::string stream =
        up_to_play() + packet(PKT_MESSAGE, "early") + play_reply() + packet(PKT_MESSAGE, "hello");
    launch();
    // substr() shortens the last piece when the stream does not divide evenly.
    for (size_t at = 0; at < stream.size(); at += GetParam()) server.send_bytes(stream.substr(at, GetParam()));
    // The whole stream has been delivered before the first key, so what belongs to later steps has
    // to be kept until the client gets there.
    type("a ");

    EXPECT_TRUE(in_game);
    EXPECT_EQ(cname, "Bob");
    EXPECT_EQ(last_message(), "hello");
    EXPECT_THAT(race_info.at(1).r_adj, ElementsAre(-3, 1, 0, 0, 0, 0));
    EXPECT_EQ(class_info.at(0).min_recommend[A_STR], 118);
    EXPECT_EQ(trait_info.at(0).title, "N/A");
    EXPECT_EQ(::Setup.motd, "Welcome!");
    EXPECT_EQ(cfg_client_fps(), 200);
    EXPECT_EQ(sflags_TEMP, 77u);
}

INSTANTIATE_TEST_SUITE_P(PiecesOf, CutStream, testing::Values(1, 7, 10000));

TEST_F(Handshake, PacketsWhileThePlayerChoosesAreNotTakenForTheAnswer) {
    reach_overview(server_flags());
    pass_time(2500ms);
    server.send(PKT_KEEPALIVE);
    type("N\r");
    // The client's own keepalive comes first because the player lingered on the list for 2.5
    // seconds. The server's keepalive must not be used up as the answer to the login that follows.
    EXPECT_EQ(server.received(), packet(PKT_KEEPALIVE, PKT_LOGIN, "Ann"));

    server.send(3);
    EXPECT_THAT(screen(), HasSubstr("Choose a sex"));
    type("maan\033n  ");
    server.send_bytes(packet(PKT_KEEPALIVE) + play_reply());
    EXPECT_TRUE(in_game);
}

class LoginAnswer : public LoggingIn, public testing::WithParamInterface<int> {};

// Once the login request is out, the next byte is the answer whatever its value. Looking it up as
// a packet code would leave the client waiting for the rest of that packet.
TEST_P(LoginAnswer, LeadsToPlayAtOnceEvenIfItIsTheCodeOfAPacket) {
    skip_motd = true;
    reach_overview(server_flags() + listed("Bob"));
    type("a");
    server.received();

    server.send(GetParam());
    EXPECT_THAT(server.received(), StartsWith(packet(PKT_PLAY)));
    server.send_bytes(play_reply());
    EXPECT_TRUE(in_game);
}

INSTANTIATE_TEST_SUITE_P(Byte, LoginAnswer, testing::Values(1, 255, PKT_KEEPALIVE, PKT_MESSAGE, PKT_PAUSE));

TEST_F(Handshake, TheLoginAnswerIsTheFirstByteAndWhatFollowsItIsHandledAfterwards) {
    // With the name already known, the client picks Bob from the list by itself and no key is
    // needed.
    cname = "Bob";
    skip_motd = true;
    reach_overview(server_flags() + listed("Bob"));
    server.received();

    // The first byte is the answer although it is the code of a message. Reading it as a packet
    // would spoil the complete message behind it, which has to wait until the game handles
    // packets.
    server.send_bytes(packet(PKT_MESSAGE) + packet(PKT_MESSAGE, "early"));
    EXPECT_THAT(server.received(), StartsWith(packet(PKT_PLAY)));
    server.send_bytes(play_reply());
    EXPECT_TRUE(in_game);
    EXPECT_EQ(last_message(), "early");
}

TEST_F(Handshake, AServerMayCheckAFileBeforeItLetsThePlayerIn) {
    // The reply repeats the request's number 9, so that the server can match it. The sum is 0 for
    // the file "none", which is not there.
    const std::string check = packet(PKT_FILE, 3, i16{9}, "none"), sum = packet(PKT_FILE, 6, i16{9}, i32{0});
    cname = "Bob";
    skip_motd = true;
    reach_overview(server_flags() + listed("Bob"));

    server.send(0);
    server.received();
    // The check arrives while the client is waiting for the play reply, so that wait has to answer
    // file packets as well.
    server.send_bytes(check);
    EXPECT_EQ(server.received(), sum);
    server.send_bytes(play_reply());
    EXPECT_TRUE(in_game);
}

TEST_F(Handshake, AStrayByteBehindTheLoginAnswerDoesNotHoldUpTheSession) {
    cname = "Bob";
    launch();
    server.send_bytes(up_to_play() + packet(0));
    type(" ");
    server.send_bytes(play_reply());
    EXPECT_TRUE(in_game);
}

TEST_F(Handshake, ARaceAndClassSetByTheServerDuringCreationDoNoHarm) {
    cname = "Bob";
    launch();
    server.send_bytes(up_to_overview() + packet(3));
    type("maa");
    // This comes between the questions for race and body and changes values the dialogue has
    // already chosen. The stats page after it must still be drawn from entries that exist.
    server.send(PKT_CHAR_INFO, i16{2}, i16{1}, i16{0}, i16{0}, i16{0}, "Bob");
    type("n");
    EXPECT_EQ(row(16).substr(35, 16), "STR:     12 (10)");
}

class InsteadOfThePlayReply : public LoggingIn, public testing::WithParamInterface<int> {};

TEST_P(InsteadOfThePlayReply, IsNamedAsTheReasonForQuitting) {
    cname = "Bob";
    skip_motd = true;
    launch();
    server.send_bytes(up_to_play());
    server.send(GetParam(), "hi");
    pass_time(5100ms);
    // The 4 is the size of what came: one byte of code and "hi" with its terminator. A message may
    // precede the play reply, but when no reply follows in time it is named as the reason.
    EXPECT_EQ(quit_reason(), "Not a reply packet after play (" + std::to_string(GetParam()) + ",0,4)");
}

INSTANTIATE_TEST_SUITE_P(Packet, InsteadOfThePlayReply, testing::Values(250, PKT_MESSAGE));

TEST_F(Handshake, AVeryOldServerIsSpokenToInItsOwnLayouts) {
    server_protocol = 1;
    screen_hgt = BIG_MAP_HEIGHT;
    skip_motd = true;
    launch();
    // In this layout a single version number follows the host name, in place of the marker and
    // list of numbers a newer server gets.
    EXPECT_THAT(server.received(), EndsWith(packet(GetLocalHostName(), i16{0x4580})));

    server.send(255, 0, i32{0}, i32{2}, i32{4}, i32{4}, i32{3}, i32{1}, i32{0}, i32{0});
    EXPECT_EQ(server.received(), packet(PKT_VERIFY, "PLAYER", "Ann", "pw"));
    EXPECT_EQ(screen_hgt, MAP_HEIGHT);

    server.send_bytes(verify_reply());
    // There is no trait count here, and the class has one row of six bytes. way_to_login_answer()
    // shows the newer form, with the count and a second row.
    server.send(i32{0}, i16{10}, 1, 1, i32{0}, raw{"222222"}, "Human", i32{1}, raw{"222222"}, "Mage");
    server.send(raw{server_flags()}, PKT_LOGIN, "", "Old", i16{3}, i16{0}, i16{0}, PKT_LOGIN, "", "", i16{0}, i32{0});
    EXPECT_EQ(row(4), "   a) Old the level 3 Human Mage");

    type("a");
    server.received();
    server.send(0);
    // One byte of code, three numbers, six stats and 96 options, without trait, audio settings or
    // screen size.
    EXPECT_EQ(server.received().size(), 1 + 6 + 12 + 96 + LOOKS_SIZE);
}

TEST_F(Handshake, AServerThatTellsNoVersionIsTakenForTheNewestWithoutTheBigMap) {
    screen_hgt = BIG_MAP_HEIGHT;
    launch();
    server.received();
    // The reply ends after the flags. The version is then filled in as 4.5.8, but the big map is
    // not taken as supported.
    server.send(255, 0, i32{0}, i32{CREATION_SPENDS_POINTS});
    EXPECT_EQ(server.received(), packet(PKT_VERIFY, "PLAYER", "Ann", "Z]"));
    EXPECT_EQ(screen_hgt, MAP_HEIGHT);
    EXPECT_TRUE(is_same_as(server_version, {4, 5, 8, 0, 0, 0}));
    EXPECT_EQ(char_creation_flags, CREATION_SPENDS_POINTS);
}

struct PlayLayout {
    version_type version;
    bool has_trait_and_audio;
    // Size of the option block in bytes.
    size_t options;
    bool has_screen_size;
};

class PlayRequest : public LoggingIn, public testing::WithParamInterface<PlayLayout> {};

/// From the contact reply to the character list, as a server of `version` says it, with the trait table left empty.
std::string way_to_login_answer(const version_type& version) {
    const bool lists_modes = is_newer_than(version, {4, 4, 9, 2});
    std::string stream = packet(255, 0, i32{0}, i32{2}, i32{version.major}, i32{version.minor}, i32{version.patch},
                                i32{version.extra}, i32{version.branch}, i32{version.build});
    stream += verify_reply() + packet(i32{0}, i16{10}, 1, 1);
    // An empty trait table is still announced by its count. Leaving the byte out would shift the
    // rest of the setup for these versions.
    if (is_newer_than(version, {4, 4, 5, 10})) stream += packet(0);
    stream += packet(i32{0});
    stream += packet(raw{"222222"}, "Human", i32{1}, raw{"222222"}, "Mage", raw{"222222"}) + server_flags();
    // The entry with an empty name ends the list.
    for (std::string_view name : {"Bob", ""}) {
        stream += lists_modes ? packet(PKT_LOGIN, i16{0}) : packet(PKT_LOGIN);
        stream += packet("", name, i16{3}, i16{0}, i16{0});
    }
    return stream;
}

TEST_P(PlayRequest, CarriesWhatTheServersVersionKnows) {
    const PlayLayout& layout = GetParam();
    cname = "Bob";
    skip_motd = true;
    audio_sfx = 5;
    audio_music = 6;
    launch();
    server.send_bytes(way_to_login_answer(layout.version));
    server.received();
    server.send(0);

    const std::string play = server.received();
    // Trait, sound and music take two bytes each, which moves the options from 19 to 25.
    const size_t options_at = layout.has_trait_and_audio ? 25 : 19;
    // For example 25 + 96 + 8 = 129 for the first version with a screen size, and 25 + 128 + 8 =
    // 161 for the last one tested.
    const size_t looks_at = options_at + layout.options + (layout.has_screen_size ? 8 : 0);
    ASSERT_EQ(play.size(), looks_at + LOOKS_SIZE);
    EXPECT_EQ(play.substr(0, 7), packet(PKT_PLAY, i16{0}, i16{0}, i16{0}));
    if (layout.has_trait_and_audio) {
        EXPECT_EQ(play.substr(7, 6), packet(i16{0}, i16{5}, i16{6}));
    }
    if (layout.has_screen_size) {
        EXPECT_EQ(play.substr(looks_at - 8, 8), packet(i32{66}, i32{22}));
    }
}

// Each version is the last that lacks a part of the request, or the first that has it.
INSTANTIATE_TEST_SUITE_P(
    Servers, PlayRequest,
    testing::Values(PlayLayout{{4, 4, 5, 10}, false, 96, false}, PlayLayout{{4, 4, 5, 11}, true, 96, false},
                    PlayLayout{{4, 4, 9, 1, 0, 1}, true, 96, false}, PlayLayout{{4, 4, 9, 1, 0, 2}, true, 96, true},
                    PlayLayout{{4, 5, 5, 0}, true, 96, true}, PlayLayout{{4, 5, 5, 1}, true, 128, true}));

TEST_F(Handshake, OnlyAScreenfulOfAHugeMessageOfTheDayIsKept) {
    launch();
    server.send_bytes(contact_reply() + verify_reply() + setup_block("", 200000));
    // Twenty pieces of 10000 make up exactly the announced 200000. The part beyond the 2760 kept
    // must still be read and dropped, or the login request would not follow.
    for (int piece = 0; piece < 20; piece++) server.send_bytes(std::string(10000, 'x'));
    EXPECT_EQ(::Setup.motd, std::string(2760, 'x'));
    EXPECT_THAT(server.received(), EndsWith(packet(PKT_LOGIN, "")));
}

TEST_F(Handshake, AMessageOfTheDayOfNegativeLengthIsEmpty) {
    launch();
    // The length counts as 0, so the flags are read from where they really begin.
    server.send_bytes(contact_reply() + verify_reply() + setup_block("", -5) + server_flags() + end_of_list());
    EXPECT_THAT(row(0), HasSubstr("Character Overview"));
}

TEST_F(Handshake, TheFirstRunOffersTheBigMapAndRemembersAYes) {
    bigmap_hint = true;
    cname = "Bob";
    launch();
    server.send_bytes(up_to_play());
    type("Y\r");
    EXPECT_THAT(row(3), HasSubstr("Do you want to double the height of this window?"));
    type("y");
    EXPECT_EQ(screen_hgt, BIG_MAP_HEIGHT);
    // The answer is saved in the options file named after the character.
    EXPECT_THAT(*file_text("user/Bob.opt"), HasSubstr("Y:big_map\n"));
}

TEST_F(Handshake, AConnectionThatFailsInTheGameIsNoNormalExit) {
    cname = "Bob";
    skip_motd = true;
    launch();
    server.send_bytes(up_to_play() + play_reply());
    // Replaces a packet's handler with one that reports failure, so that an ordinary packet ends
    // the game as a broken connection would.
    receive_tbl[PKT_END] = [] { return -1; };
    server.send(PKT_END);
    // The reason is empty but present, unlike after Control-X, where there is none.
    EXPECT_EQ(quit_reason(), "");
}

struct Failure {
    std::string name;
    std::string stream;
    std::string reason;
    // The last warning expected, or empty if there should be none.
    std::string warning = "";
    bool hangs_up = false;
};

class FailingHandshake : public LoggingIn, public testing::WithParamInterface<Failure> {};

TEST_P(FailingHandshake, EndsWithItsReason) {
    cname = "Bob";
    skip_motd = true;
    launch();
    server.send_bytes(GetParam().stream);
    server.received();
    if (GetParam().hangs_up) server.hang_up();
    // Long enough for the wait in progress to run out in the cases where the server just falls
    // silent.
    pass_time(11s);

    EXPECT_EQ(quit_reason(), GetParam().reason);
    EXPECT_EQ(warnings().empty() ? "" : warnings().back(), GetParam().warning);
}

// Defined ahead of the table that copies it: objects in one source file are initialised in order
// of definition.
const std::string verify_failed = "Network verify failed!\n";

// The cases follow the steps of the handshake, each sending a good stream up to some point and
// then stopping, hanging up or refusing. TurnedAwayInHaste closes the connection right behind its
// text, and that text must win over the report of the closed connection, with its percent sign
// unformatted.
const Failure failures[] = {
    {"HalfAContactReply", contact_reply().substr(0, 20), "Server didn't respond!\n"},
    {"ClosedAtOnce", "", "Server closed the connection", "", true},
    {"GameFull", contact_reply(2), "Sorry, the game is full.  Try again later."},
    {"UnknownStatus", contact_reply(200), "Connection failed with status 200."},
    {"NoVerifyReply", contact_reply(), verify_failed, "No verify response"},
    {"NotAVerifyReply", contact_reply() + "abc", verify_failed, "Can't receive verify reply packet"},
    {"WrongRequest", contact_reply() + packet(PKT_REPLY, 3, 122), verify_failed, "Verify wrong reply type (3)"},
    {"WrongPassword", contact_reply() + packet(PKT_REPLY, 1, 121), verify_failed, "Verification failed (121)"},
    {"NoMagic", contact_reply() + packet(PKT_REPLY, 1, 122), verify_failed, "Can't receive magic packet after verify"},
    {"HalfAHeader", contact_reply() + verify_reply() + "abc", "Can't read setup info from reliable data buffer"},
    {"HalfARace", contact_reply() + verify_reply() + setup_block().substr(0, 16), "No setup info received"},
    {"HalfAMotd", contact_reply() + verify_reply() + setup_block("abc", 9), "No setup info received"},
    {"ClosedInSetup", contact_reply() + verify_reply() + "abc", "Server closed the connection", "", true},
    {"NoList", up_to_login(), "No login reply received."},
    {"TurnedAwayInHaste", up_to_login() + "\004100%s full", "100%s full", "", true},
    {"NoLoginAnswer", up_to_overview(), "No login reply received."},
    {"NameTaken", up_to_overview() + packet(PKT_QUIT, "Name taken"), "Name taken"},
    {"NoPlayReply", up_to_play(), "No play packet reply received."},
    {"PlayTurnedAway", up_to_play() + packet(PKT_QUIT, "Too late"), "Too late"},
    {"PlayNotAllowed", up_to_play() + packet(PKT_REPLY, 3, 121), "Start play not allowed (121)"},
    {"WrongPlayReply", up_to_play() + packet(PKT_REPLY, 1, 122), "Can't receive reply packet after play"},
};

// The names become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FailingHandshake, testing::ValuesIn(failures),
                         [](const auto& test) { return test.param.name; });

} // namespace
