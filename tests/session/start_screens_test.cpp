/*
 * Covers what the player meets before any character is chosen: finding a server, naming the
 * account, starting sound and reading a warning without message boxes. The server tests run a
 * small list server on the loopback interface, whose address goes into the global meta_address
 * before the client asks for the list. Lua functions defined by the test then turn whatever was
 * received into server names and ports. Most outcomes are read from globals such as server_name
 * and cfg_game_port, or from the reason for quitting.
 */
#include "audio/mixer_settings.h"
#include "audio/sound.h"
#include "core/log.h"
#include "model/messages.h"
#include "model/server.h"
#include "platform/sockets.h"
#include "script/host.h"
#include "session/account_screen.h"
#include "session/fallback_hooks.h"
#include "session/logging_in.h"
#include "session/server_choice.h"
#include "session/sound_start.h"
#include "support/stage.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <thread>

namespace {

/// Serves one client from a thread of its own, since the client reads the list without ever yielding to the rig.
class MetaServer {
public:
    explicit MetaServer(std::string list) {
        // The port is left at zero, so the system picks a free one, which is read back below for
        // meta_address.
        const sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(bind(listener.fd(), reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback), 0);
        // Listening starts before the thread does, so a client can connect even if accept has not
        // been reached yet.
        listen(listener.fd(), 1);
        meta_address = "127.0.0.1:" + std::to_string(GetPortNum(listener.fd()));

        // The client waits once in earnest, so the list is held back to arrive together with the end of the connection.
        stage::bytes_under_way = true;
        // The list is captured by value because the constructor's parameter is gone by the time a
        // client connects.
        serving = std::jthread([this, list] {
            const Socket client(accept(listener.fd(), nullptr, nullptr));
            // MSG_MORE holds a short list back until the socket closes at the end of this lambda.
            // MSG_NOSIGNAL keeps a client that has already left from killing the test with
            // SIGPIPE.
            send(client.fd(), list.data(), list.size(), MSG_NOSIGNAL | MSG_MORE);
        });
    }

private:
    Socket listener{socket(AF_INET, SOCK_STREAM, 0)};
    // Declared after the listener so that it is destroyed first: its destructor joins the thread
    // while the listening socket is still open. That join waits for accept, so the test has to let
    // a client connect.
    std::jthread serving;
};

class StartScreens : public LoggingIn {
protected:
    /// Scripts that take any list for one of three servers.
    static void script_three_servers() {
        init_lua();
        // The index counts from zero: choice c is index 2, which makes "host2" and port 7002 out
        // of the list "host".
        exec_lua("function meta_display(list) return 3 end "
                 "function meta_get(list, index) return list .. index, 7000 + index end");
    }
};

TEST_F(StartScreens, AnAddressHasAPortOnlyBehindALoneColon) {
    // With more than one colon the text counts as a bare address, so nothing is split off and the
    // port keeps its default.
    set_server_address("a::1");
    EXPECT_EQ(server_name, "a::1");
    EXPECT_EQ(cfg_game_port, 18348);
}

TEST_F(StartScreens, ALetterPicksAListedServer) {
    script_three_servers();
    MetaServer meta("host");
    auto& found = ask(get_server_name);
    // With three servers the valid letters are a to c, so d, A and Enter have to be passed over
    // before c is taken.
    type("dA\rc");
    EXPECT_EQ(found, true);
    EXPECT_EQ(server_name, "host2");
    EXPECT_EQ(cfg_game_port, 7002);
}

TEST_F(StartScreens, AnyServerCanBeTyped) {
    script_three_servers();
    MetaServer meta("host");
    auto& found = ask(get_server_name);
    type("Q");
    EXPECT_EQ(row(5), " 127.0.0.1");
    // The typed name replaces the suggested address instead of being added to it, and without a
    // colon it leaves the port alone.
    type("mine\r");
    EXPECT_EQ(found, true);
    EXPECT_EQ(server_name, "mine");
    EXPECT_EQ(cfg_game_port, 18348);
}

TEST_F(StartScreens, WithoutAListOrANameTheClientGivesUp) {
    MetaServer meta("");
    start([] { client_init("", true); });
    EXPECT_THAT(row(3), HasSubstr("Enter the server name"));
    type("\033");
    EXPECT_EQ(quit_reason(), "No server specified.");
}

TEST_F(StartScreens, AMissingFolderOfTheLibraryIsNamed) {
    std::filesystem::remove_all(library_file("game"));
    library_path.clear();
    setenv("QUELLOR_PATH", library_file("").c_str(), true);
    start([] { client_init("", true); });
    EXPECT_EQ(quit_reason(), "Cannot find required directory:\n" + library_file("game"));
}

TEST_F(StartScreens, EscapeKeepsTheAccountNameAndThePasswordIsMasked) {
    start(get_char_name);
    // Escape drops the typed "bob" in favour of the name already offered and still moves on to the
    // password.
    type("bob\033secret7\r");
    EXPECT_EQ(row(5), " Name        : ann");
    EXPECT_EQ(row(6), " Password    : xxxxxxx");
    EXPECT_EQ(pass, "secret7");
    EXPECT_EQ(message_str(2), "====================");
}

TEST_F(StartScreens, TheFirstRunHintsAtSoundAndTheScriptsNumberTheClientsOwnSounds) {
    // SDL's dummy driver lets the sound start on a machine without an audio device.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    sound_hint = use_sound = true;
    init_lua();
    // The script answers with the length of the name it is asked for, so the indices below show
    // that the client looked its own sounds up by name.
    exec_lua("function get_sound_index(name) return strlen(name) end");

    init_sound();
    EXPECT_THAT(warnings().at(0), HasSubstr("*\nQuellor supports music and sound effects!\n"));
    EXPECT_EQ(page_sound_idx, 4);
    EXPECT_EQ(browsebook_sound_idx, 11);
}

TEST_F(StartScreens, WithoutMessageBoxesAWarningCoversTheScreen) {
    plog_aux = nullptr;
    install_fallback_hooks();
    start([] { plog(std::string(200, 'x') + "\n\nend\n"); });

    // Lines break after 79 characters, so the 200 are shown as 79, 79 and 42. The message's final
    // newline adds no further blank line before the prompt.
    const std::string full(79, 'x');
    EXPECT_THAT(screen(), StartsWith("======== Warning ========\n\n" + full + "\n" + full + "\n" +
                                     std::string(42, 'x') + "\n\nend\n\nPress any key to continue..."));
    type(" ");
    EXPECT_FALSE(waiting());
}

} // namespace
