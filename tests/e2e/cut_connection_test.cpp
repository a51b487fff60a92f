/*
 * Checks that the real program ends with status 255 and keeps the user's ini entries when the
 * server hangs up at an awkward moment. serve starts the program, accepts its connection, sends a
 * prepared stream and closes its sending side. The test repeats this for several streams, each
 * with a fresh ini file.
 */
#include "e2e/installed.h"

#include "platform/files.h"
#include "platform/sockets.h"
#include "support/handshake_replies.h"

#include <arpa/inet.h>
#include <sys/socket.h>

namespace {

class CutConnection : public Installed {
protected:
    /// Plays a server that sends `bytes` and nothing more.
    void serve(std::string_view bytes) {
        // Non-blocking, so that accept returns at once and await can try again until the client
        // calls.
        const Socket listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(bind(listener.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(listener.fd(), 1), 0);
        // No port was given to bind, so the system picked a free one, which is read back here.
        run({"-lAda", "secret", "-NBob", "-m", "127.0.0.1:" + std::to_string(GetPortNum(listener.fd()))});

        await("the client to call", [&] { return bool(connection = Socket(accept(listener.fd(), nullptr, nullptr))); });
        DgramWrite(connection.fd(), bytes);
        // Ends the stream after the bytes but leaves the socket open; a full close with unread
        // input could reset the connection and lose what was sent.
        shutdown(connection.fd(), SHUT_WR);
    }

    // Outlives serve, so that the client sees an orderly end of the stream.
    Socket connection;
};

TEST_F(CutConnection, EndsTheProgramWithAFailureAndKeepsTheIniFile) {
    setenv("SDL_VIDEODRIVER", "dummy", true); // no boxes to close
    const std::string in_the_game = up_to_play() + play_reply() + packet(PKT_HP, i16{9}, i16{9});
    // The cuts come before the first reply, 20 bytes into the setup block, at a gold packet during
    // play, and while a question from the server is open.
    const std::string cut_streams[] = {
        "",
        contact_reply() + verify_reply() + setup_block().substr(0, 20),
        in_the_game + packet(PKT_GOLD, 0),
        in_the_game + packet(PKT_REQUEST_KEY, i32{1}, "Key? "),
    };
    for (const std::string& stream : cut_streams) {
        SCOPED_TRACE(stream.size());
        write_file("quellor.ini", "[Base]\nHintSound = 0\nHintBigmap = 0\n; Mine\nOwnKey = kept\n");
        serve(stream);

        EXPECT_EQ(client->exit_code(), 255);
        EXPECT_THAT(client->output(), HasSubstr("Server closed the connection"));
        EXPECT_THAT(*read_file("quellor.ini"), HasSubstr("; Mine\nOwnKey = kept\n"));
        EXPECT_EQ(setting("Main window", "Font"), "lib/xtra/font/8X13.FON");
    }
}

} // namespace
