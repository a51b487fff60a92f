// The one rig: the real client on eight virtual terminals, a library in a temporary folder, one end of a connection,
// and a clock that moves only when the test says so.
//
// The client runs on a thread of its own, but never at the same time as the test. Whatever the test does to it (keys,
// packets, time) lets it run until it waits again, so a test may look at the screen and the model after every line.
#pragma once

#include "core/colours.h"
#include "net/packet_codes.h"
#include "platform/sockets.h"
#include "support/wire.h"
#include "term/term.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The far end of the client's connection.
class TestServer {
public:
    /// Sends bytes, and lets the client deal with them.
    void send_bytes(std::string_view bytes);

    template <class... Fields>
    void send(const Fields&... fields) {
        send_bytes(packet(fields...));
    }

    /// What the client has sent since the last call.
    std::string received();

    void hang_up();

    Socket listener;
    Socket connection;

private:
    int fd();
};

/// A client with default options and keymaps and an empty library, neither connected nor running.
class Rig : public testing::Test {
protected:
    Rig();
    ~Rig() override;

    /// Runs a piece of the client until it returns, waits or quits. The one before it must have returned.
    void start(std::function<void()> routine);

    /// The same for a routine with a result, which appears in the optional once it has returned:
    ///     auto& answer = ask([] { return get_check2("Sure?", false); });
    template <class Routine>
    auto& ask(Routine routine) {
        auto result = std::make_shared<std::optional<decltype(routine())>>();
        results.push_back(result);
        start([routine, result] { result->emplace(routine()); });
        return *result;
    }

    /// The routine has not returned yet.
    bool waiting() const;

    /// Types keys, all at once, as a macro or a special key would arrive. A bell discards those behind it.
    void keys(std::string_view typed);

    /// Types keys one at a time.
    void type(std::string_view typed);

    void pass_time(std::chrono::milliseconds duration);
    void set_wall_time(std::time_t seconds);

    /// Connects the client to `server` as if the handshake were over, with a server of version 4.5.8.
    void connect();

    /// Listens on a free port of 127.0.0.1 and gives its number; the first client to connect is then `server`'s.
    int listen();

    // The screen as it was last drawn, without the blanks at the ends of its rows.
    std::string row(int y, int window = 0) const;
    std::string screen(int window = 0) const;
    int colour(int x, int y, int window = 0) const;
    std::string last_message() const;

    // Files of the library, such as "user/pref.prf".
    std::string library_file(std::string_view name) const;
    void put_file(std::string_view name, std::string_view content) const;
    std::optional<std::string> file_text(std::string_view name) const;

    /// Copies a folder of the shipped lib/, such as "scpt", into the library.
    void use_shipped(std::string_view folder) const;

    // What the client has done that the screen does not show.
    int beeps() const;
    const std::vector<std::string>& warnings() const;
    bool has_quit() const;

    /// None when it has not quit, or quit without a reason.
    std::optional<std::string> quit_reason() const;

    TestServer server;

private:
    std::vector<std::shared_ptr<void>> results;
};

/// Connected, and in the main loop whenever no routine is running. The character is "Tester", a Human Warrior of the
/// races Human and Elf and the classes Warrior and Mage. Pings are off; a keepalive follows two silent seconds.
class Playing : public Rig {
protected:
    Playing();

    /// Puts an item into a slot of the pack or the equipment.
    void give(int slot, int tval, std::string_view name, int number = 1, int sval = 0);
};
