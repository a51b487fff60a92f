// How the network cuts up the server's bytes makes no difference, and wherever it cuts them off the program ends.
#include "core/format.h"
#include "core/log.h"
#include "files/pref_files.h"
#include "model/character.h"
#include "model/server.h"
#include "net/dispatch.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "receive/table.h"
#include "script/host.h"
#include "session/logging_in.h"
#include "support/sample_packets.h"
#include "support/stage.h"

#include <random>
#include <set>
#include <sys/socket.h>
#include <sys/wait.h>

namespace {

// Kept apart from the sample packets because it ends the client, so it has to be delivered last.
const std::string farewell = packet(PKT_QUIT, "Closing time");

TEST(Stream, HoldsEveryPacketThatTheClientKnows) {
    Receive_init();
    // PKT_QUIT is put in by hand, as the farewell supplies it. Comparing whole sets works both
    // ways: a handler without a sample fails, and so does a sample without a handler.
    std::set<int> known, held{PKT_QUIT};
    for (int code = 0; code < std::ssize(receive_tbl); code++)
        if (receive_tbl[code]) known.insert(code);
    // Without the cast a code above 127 would turn negative where char is signed and would match
    // no index of the table.
    for (const std::string& bytes : every_packet()) held.insert(static_cast<uint8_t>(bytes[0]));
    EXPECT_EQ(held, known);
}

/// What the player saw and what the server heard.
struct Impressions {
    std::string on_the_way; // all the windows, once the stream is in and after each key
    std::string in_the_end;
    std::string answers;
};

using PieceSize = std::function<size_t()>;

// A whole session run by the constructor. It borrows the fixture's client and server but is
// created directly rather than by the test framework, which is why it has an empty TestBody.
class Visit : public Playing {
public:
    Visit(PieceSize piece_size, bool menu_open) : piece_size(piece_size) {
        use_shipped("scpt");
        use_shipped("user");
        process_pref_file("global.opt");
        start(open_lua);

        // With the menu open, the stream arrives beneath it, and it is closed again once the
        // questions have been answered.
        if (menu_open) type("i");
        deliver(joined(every_packet()));
        play("hi\r7\rkyy \033"); // from the last question back to the first, and out of the listing
        if (menu_open) type("\033");
        play("4fa");
        impressions.in_the_end = windows();

        // The answers are collected before the farewell, while the client is still running.
        impressions.answers = server.received();
        deliver(farewell);
        // A client that failed to quit leaves "still running" here, which the check for "Closing
        // time" then catches.
        impressions.in_the_end += quit_reason().value_or("still running");
    }

    Impressions impressions;

private:
    void TestBody() override {}

    // Asks for a new size before each piece. A size beyond the rest is cut to fit, so npos sends
    // everything at once; a size of zero would never finish.
    void deliver(std::string_view stream) {
        while (!stream.empty()) {
            const std::string_view piece = stream.substr(0, piece_size());
            server.send_bytes(piece);
            stream.remove_prefix(piece.size());
        }
    }

    // Takes a picture before each key, so a difference that a later key would wipe away is still
    // recorded.
    void play(std::string_view typed) {
        for (char key : typed) {
            keys(""); // one more frame, as would have passed while the player read
            impressions.on_the_way += windows();
            type({&key, 1});
        }
    }

    // Turns the non-empty rows of the windows into text, with a second line beneath each row that
    // gives the colours as letters. Colour 0 becomes a and colour 3 becomes d, while blanks stay
    // blank. The five spaces match the width of a prefix such as "0:07 ", so each letter stands
    // under its character.
    std::string windows() const {
        std::string picture;
        for (int window = 0; window < TERM_COUNT; window++) {
            for (int y = 0; y < cav_term[window]->hgt; y++) {
                const std::string text = row(y, window);
                if (text.empty()) continue;
                picture += format("%d:%02d %s\n     ", window, y, text);
                for (int x = 0; x < std::ssize(text); x++) picture += text[x] == ' ' ? ' ' : 'a' + colour(x, y, window);
                picture += '\n';
            }
        }
        return picture;
    }

    PieceSize piece_size;
};

/// The client's state is global, so each visit needs a process of its own.
Impressions visit(PieceSize piece_size, bool menu_open) {
    // Child and parent both walk this array, so the part written to file 0 is the one read back
    // from file 0.
    constexpr std::array parts{&Impressions::on_the_way, &Impressions::in_the_end, &Impressions::answers};
    const TemporaryFolder folder;
    const auto file_of = [&](size_t part) { return path_build(folder.path(), std::to_string(part)); };

    const pid_t child = fork();
    if (child == 0) {
        const Impressions impressions = Visit(piece_size, menu_open).impressions;
        for (size_t part = 0; part < parts.size(); part++) write_file(file_of(part), impressions.*parts[part]);
        // _exit runs no destructors, so the child leaves the temporary folder in place for the
        // parent to read, and it never returns into the test framework. Failures in the child
        // reach the parent through the exit status.
        _exit(testing::Test::HasFailure());
    }
    // Starts out nonzero so that a failed waitpid, which leaves it untouched, does not pass for
    // success.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);

    Impressions impressions;
    for (size_t part = 0; part < parts.size(); part++) impressions.*parts[part] = read_file(file_of(part)).value_or("");
    return impressions;
}

size_t all_at_once() { return std::string::npos; }

// Sizes run from 1 to 100. The generator lives inside the closure, so copying the function copies
// its state, and a fixed seed repeats the same cuts in each run.
PieceSize random_sizes(int seed) {
    return [random = std::minstd_rand(seed)]() mutable { return 1 + random() % 100; };
}

class Pieces : public testing::TestWithParam<bool> {};

TEST_P(Pieces, OfAnySizeGiveTheSameScreensAndAnswers) {
    const Impressions whole = visit(all_at_once, GetParam());
    EXPECT_THAT(whole.in_the_end, EndsWith("Closing time"));
    // Proves that the typed keys really answered the questions. Otherwise visits that all stalled
    // at the same place would still compare equal.
    EXPECT_THAT(whole.answers, HasSubstr(packet(PKT_REQUEST_STR, i32{3}, "hi", PKT_REQUEST_NUM, i32{2}, i32{7})));
    EXPECT_THAT(whole.answers, HasSubstr(packet(PKT_DIRECTION, 4, PKT_ITEM, i16{5})));

    // Single bytes split whatever can be split, while the random sizes also join the end of one
    // packet to the start of the next.
    for (const PieceSize& piece_size : {PieceSize([] { return 1; }), random_sizes(1), random_sizes(2)}) {
        const Impressions cut_up = visit(piece_size, GetParam());
        ASSERT_EQ(cut_up.answers, whole.answers);
        ASSERT_EQ(cut_up.in_the_end, whole.in_the_end);
        ASSERT_EQ(cut_up.on_the_way, whole.on_the_way);
    }
}

INSTANTIATE_TEST_SUITE_P(Stream, Pieces, testing::Bool(),
                         [](auto test) { return test.param ? "InAMenu" : "OnTheMap"; });

/// The client asks again for map rows that came beneath a menu.
std::string without_redraws(std::string answers) {
    const std::string redraw = packet(PKT_REDRAW, 0);
    // The search starts again from the front after each removal, and ends because the text gets
    // shorter every time.
    for (size_t at; (at = answers.find(redraw)) != answers.npos;) answers.erase(at, redraw.size());
    return answers;
}

TEST(Stream, BeneathAMenuEndsAsItDoesOnTheMap) {
    // The pictures taken on the way are not compared, since an open menu naturally changes them;
    // the final screens and the answers have to agree.
    const Impressions on_the_map = visit(all_at_once, false), in_a_menu = visit(all_at_once, true);
    EXPECT_EQ(in_a_menu.in_the_end, on_the_map.in_the_end);

    EXPECT_EQ(without_redraws(in_a_menu.answers), without_redraws(on_the_map.answers));
}

/// For a copy of the client, whose connection the original still needs.
void lose_connection() {
    // Makes the exit status tell whether the player was given a reason: quitting with none, or
    // with an empty one, counts as failure.
    quit_aux = [](QuitReason reason) { _exit(reason && !reason->empty() ? EXIT_SUCCESS : EXIT_FAILURE); };

    int ends[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
    // Reading from the other end now reports the end of the stream, yet ends[0] stays open, so
    // what the client still writes does not fail.
    shutdown(ends[0], SHUT_WR);
    // Puts the dead connection under the descriptor that the client already uses, so the client
    // itself needs no change.
    dup2(ends[1], stage::watched_socket);
}

class CutConnection : public LoggingIn {
protected:
    CutConnection() {
        // The name and the skipped message of the day are set before the launch, so that the
        // handshake can run without a key being typed.
        cname = "Bob";
        skip_motd = true;
        launch();
    }

    // Cuts first and sends afterwards: the copy loses its connection after the bytes sent so far,
    // then the original receives the next ones and carries on.
    void try_cut_then_send(std::string_view bytes) {
        ASSERT_FALSE(has_quit());
        ASSERT_EQ(stage::try_on_copy(lose_connection), EXIT_SUCCESS) << "no message after " << sent << " bytes";
        server.send_bytes(bytes);
        sent += bytes.size();
    }

    void try_every_cut_in(std::string_view bytes) {
        // An ASSERT inside the helper leaves just the helper, so the loop has to look for failures
        // itself.
        for (size_t at = 0; at < bytes.size() && !HasFailure(); at++) try_cut_then_send(bytes.substr(at, 1));
    }

    size_t sent = 0;
    const std::string handshake = up_to_play() + play_reply();
};

TEST_F(CutConnection, AtAnyPointOfTheHandshakeIsAFailureWithAMessage) {
    try_every_cut_in(handshake);
    EXPECT_TRUE(in_game);
}

// Half a packet has no effect, as the pieces above show, so one cut inside each kind of packet stands for all.
TEST_F(CutConnection, AroundAnyPacketOfTheStreamIsAFailureWithAMessage) {
    server.send_bytes(handshake);
    std::set<char> tried;
    for (const std::string& bytes : every_packet()) {
        // A first packet of 5 bytes is tried before it begins and again after 2 bytes. Repeated
        // kinds and packets of one byte get a middle of 0, hence a single cut in front.
        const size_t middle = tried.insert(bytes[0]).second ? bytes.size() / 2 : 0;
        if (middle) try_cut_then_send(bytes.substr(0, middle));
        try_cut_then_send(bytes.substr(middle));
        if (HasFailure()) return;
    }
    try_every_cut_in(farewell);
    EXPECT_EQ(quit_reason(), "Closing time");
}

} // namespace
