#include "fuzz/world.h"

#include "fuzz/fence.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/processor_time.h"
#include "platform/sockets.h"
#include "term/term.h"

#include <algorithm>
#include <chrono>
#include <deque>

namespace {

constexpr int CONNECTION = 1000; // no real descriptor
constexpr int64_t FRAME_US = 10'000;
constexpr int64_t TICK_US = 100'000;

/// Many slow steps, such as scripts that run until they are stopped, must not add up to what looks like a hang.
constexpr std::clock_t LONGEST_RUN = 3 * CLOCKS_PER_SEC;

std::clock_t run_began = 0;
std::deque<Step> steps_left;
std::function<void(const Step&)> take_other_step;

std::string from_server;
std::string keyboard;
bool hung_up = false;
int64_t now_us = 1'000'000'000;

void take_next_step() {
    now_us += FRAME_US;
    if (std::clock() - run_began > LONGEST_RUN) steps_left.clear();
    if (steps_left.empty()) {
        if (std::exchange(hung_up, true)) world::at_the_end();
        return;
    }

    const Step step = std::move(steps_left.front());
    steps_left.pop_front();
    switch (step.kind) {
    case SERVER_SENDS: from_server += step.bytes; break;
    case PLAYER_TYPES:
        keyboard += step.bytes;
        if (std::ranges::any_of(step.bytes, is_separator)) fence::player_named_a_path = true;
        break;
    case TIME_PASSES:
        now_us += TICK_US;
        if (step.bytes.size() > 1) steps_left.push_front({TIME_PASSES, step.bytes.substr(1)});
        break;
    default: take_other_step(step);
    }
}

bool is_readable() { return !from_server.empty() || hung_up; }

} // namespace

void world::play(const Steps& steps, std::function<void(const Step&)> other_step) {
    run_began = std::clock();
    steps_left.assign(steps.begin(), steps.end());
    take_other_step = std::move(other_step);
}

int world::handle_terminal_request(int request, int value) {
    if (request == TERM_XTRA_DELAY) sleep_ms(value);
    if (request == TERM_XTRA_EVENT && value && keyboard.empty()) take_next_step();
    if (request == TERM_XTRA_EVENT || request == TERM_XTRA_BORED || request == TERM_XTRA_FLUSH) {
        for (char key : std::exchange(keyboard, ""))
            if (key) cav_term[0]->keys.push_back(key);
    }
    return 0;
}

int64_t timeGetTime() { return now_us / 1000; }

std::time_t wall_time() { return 1'700'000'000 + now_us / 1'000'000; }

void sleep_ms(int milliseconds) { now_us += milliseconds * int64_t{1000}; }

int wait_readable(int socket, int, int64_t) {
    if (socket < 0 || from_server.empty()) take_next_step();
    return socket >= 0 && is_readable();
}

/// The stopwatch of the scripts reads these two clocks. They run fast, so that an endless loop is over in a moment.
std::chrono::nanoseconds processor_time() {
    constexpr int HASTE = 50;
    return std::chrono::microseconds(std::clock()) * HASTE;
}

std::chrono::steady_clock::time_point std::chrono::steady_clock::now() noexcept { return time_point(processor_time()); }

Socket CreateClientSocket(const std::string&, int) { return Socket(CONNECTION); }
int SocketClose(int) { return 1; }
void DgramClose(Socket& socket) { socket = Socket(); }
int GetPortNum(int) { return 1; }
std::string GetLocalHostName() { return "fuzzer"; }
int SetSocketNoDelay(int, int) { return 0; }
int SetSocketSendBufferSize(int, int) { return 0; }
int SetSocketReceiveBufferSize(int, int) { return 0; }
int GetSocketError(int) { return 0; }
void SetTimeout(int, int) {}
int SocketReadable(int fd) { return wait_readable(fd, -1, 0); }
int DgramWrite(int, std::string_view bytes) { return bytes.size(); }

int DgramRead(int, std::span<char> buffer) {
    while (!is_readable()) take_next_step();
    const size_t count = from_server.copy(buffer.data(), buffer.size());
    from_server.erase(0, count);
    return count;
}

std::string SocketRead(int fd, size_t size) {
    std::string bytes(size, '\0');
    bytes.resize(DgramRead(fd, bytes));
    return bytes;
}

std::optional<std::string> find_program(std::string_view) { return std::nullopt; }

std::optional<ProgramResult> run_program(std::vector<std::string>, const std::string&, std::string_view) {
    return std::nullopt;
}
