// The stand-in server: just enough of a game server, on 127.0.0.1, to run the client against.
#include "standin/commands.h"
#include "standin/login.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <thread>

namespace {

constexpr auto usage = "usage: standin [--game-port PORT] [--list-port PORT]\n"
                       "The ports are 18348 and 8801 unless given; 0 picks a free one.\n";

// The usage text repeats these defaults, so change both together.
struct Ports {
    int game = 18348;
    int list = 8801;
};

// Written by the thread that serves the game and read by the one that serves the list, hence
// atomic.
std::atomic<int> players_online = 0;

std::optional<Ports> parse_arguments(const std::vector<std::string_view>& arguments) {
    // An odd number means that an option lacks its value.
    if (arguments.size() % 2) return {};

    Ports ports;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        std::string_view option = arguments[i], value = arguments[i + 1];
        uint16_t port;
        auto [end, error] = std::from_chars(value.begin(), value.end(), port);
        // The 16-bit type makes from_chars refuse 65536 and -1; the second test refuses trailing
        // characters, as in "80x".
        if (error != std::errc{} || end != value.end()) return {};

        if (option == "--game-port")
            ports.game = port;
        else if (option == "--list-port")
            ports.list = port;
        else
            return {};
    }
    return ports;
}

// Answers each connection without reading a request. The text leaves when the Link is destroyed at
// the end of the round.
[[noreturn]] void serve_server_list(Listener listener, int game_port) {
    for (;;) {
        Link link(listener.accept());
        link.write_raw("<meta><server host=\"127.0.0.1\" port=\"" + std::to_string(game_port) +
                       "\"><name>Stand-in server</name><notes>A quiet town to try the client in</notes><players>" +
                       std::to_string(players_online) + "</players></server></meta>\n");
    }
}

void serve_client(Link& link, Roster& roster) {
    // Stands outside the try block, so a hangup during the login passes on to serve_game, before
    // anyone was counted as online.
    Game game{link, log_in(link, roster)};
    players_online = 1;
    try {
        play(game);
    } catch (const Hangup&) {
        players_online = 0;
        // The hero lives inside the roster, so its distance from the start is its index. The Game
        // must not touch it afterwards.
        if (game.dead) roster.erase(roster.begin() + (&game.hero - roster.data()));
    }
}

[[noreturn]] void serve_game(Listener listener) {
    const Character tester{"Tester"};

    Roster roster;
    // Serves one client at a time; others wait in the socket's queue. The roster is refilled
    // between visits, when no Game refers to a character that the insertion would move.
    for (;;) {
        // Tester is always there, even after a suicide.
        if (roster.empty() || roster.front().name != tester.name) roster.insert(roster.begin(), tester);
        Link link(listener.accept());
        try {
            serve_client(link, roster);
        } catch (const Hangup&) {
            // The client left during the login.
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    auto ports = parse_arguments({argv + 1, argv + argc});
    if (!ports) {
        std::fputs(usage, stderr);
        return 2;
    }

    try {
        Listener game(ports->game), list(ports->list);
        std::printf("listening on 127.0.0.1: game port %d, list port %d\n", game.port(), list.port());
        // serve_game never returns, so without this a reader at the other end of a pipe might not
        // see the line.
        std::fflush(stdout);
        // The thread gets a copy of the Listener, which shares the same socket; no copy closes it.
        std::thread(serve_server_list, list, game.port()).detach();
        serve_game(game);
    } catch (const std::system_error& failure) {
        std::fprintf(stderr, "standin: %s\n", failure.what());
        if (failure.code() == std::errc::address_in_use) std::fputs("Is another server running already?\n", stderr);
        return 1;
    }
}
