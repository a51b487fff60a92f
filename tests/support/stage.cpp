/*
 * Lets the test and the client take turns on two threads, and replaces the clock and the waiting
 * for sockets, so that time moves only by the code here. The test gives up its turn with
 * let_client_run(), and the client gives it back when it reaches wait_for_test(). In between,
 * wait_readable() decides whether bytes, a nudge or granted time end the client's wait. The clock
 * and the flags are plain variables, which works because only the thread whose turn it is touches
 * them.
 */
#include "support/stage.h"

#include "platform/clock.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

/// Never destroyed: the client's thread is still waiting for its turn when the process ends.
struct Turns {
    std::mutex mutex;
    std::condition_variable changed;
    bool clients = false;
}& turns = *new Turns;

thread_local bool is_client = false;

std::function<void()> change_for_copy;
bool is_copy = false;
int copy_status = 0;

int64_t now_us = 1'000'000'000;
// How far waits may move the clock. A wait whose deadline lies beyond it gives the turn back to
// the test.
int64_t granted_until_us = 0;

void await_turn(std::unique_lock<std::mutex>& lock) {
    turns.changed.wait(lock, [] { return turns.clients == is_client; });
}

void hand_over() {
    std::unique_lock lock(turns.mutex);
    turns.clients = !is_client;
    turns.changed.notify_all();
    // Returns only when the other thread has handed the turn back, so the caller finds the
    // finished result of that turn.
    await_turn(lock);
}

/// Only the thread that forks lives on in a copy, so the client has to do it.
void rest_and_make_copies() {
    // A copy has no test thread to wake it, so one that comes to wait again ends here as a
    // failure.
    if (is_copy) _exit(EXIT_FAILURE);
    for (hand_over(); change_for_copy; hand_over()) {
        const auto change = std::exchange(change_for_copy, nullptr);
        const pid_t copy = fork();
        is_copy = copy == 0;
        // The copy leaves the wait with the change applied and carries on as the client, until it
        // exits by itself or comes to wait again.
        if (is_copy) return change();
        if (copy < 0 || waitpid(copy, &copy_status, 0) < 0) std::abort();
    }
}

bool is_readable(int socket) {
    constexpr int DELIVERY_MS = 2000;
    pollfd watched{.fd = socket, .events = POLLIN};
    // A closed connection counts as readable too. The flag is used up by one look, so only the
    // first check after a delivery may take up to 2000 ms.
    return socket >= 0 && poll(&watched, 1, std::exchange(stage::bytes_under_way, false) ? DELIVERY_MS : 0) > 0;
}

} // namespace

void stage::open(std::function<void()> life) {
    std::thread([life = std::move(life)] {
        is_client = true;
        {
            // The inner block releases the mutex before life() runs; hand_over() locks the same
            // one, and the client would block itself.
            std::unique_lock lock(turns.mutex);
            await_turn(lock);
        }
        life();
    }).detach();
}

void stage::let_client_run() { hand_over(); }

void stage::let_time_pass(std::chrono::milliseconds duration) {
    granted_until_us = now_us + std::chrono::microseconds(duration).count();
    let_client_run();
    // Brings the clock to the full grant even if the client waited for less, and keeps a later
    // time if it slept past the grant.
    now_us = std::max(now_us, granted_until_us);
}

int stage::try_on_copy(std::function<void()> change) {
    change_for_copy = std::move(change);
    let_client_run();
    return WIFEXITED(copy_status) ? WEXITSTATUS(copy_status) : EXIT_FAILURE;
}

void stage::wait_for_test() {
    if (is_client) return rest_and_make_copies();
    std::fputs("Code that waits or quits has to be run through start() or ask().\n", stderr);
    std::abort();
}

int64_t timeGetTime() { return now_us / 1000; }

std::time_t wall_time() { return stage::wall_clock; }

// Moves the clock without giving up the turn, and may go beyond what the test has granted.
void sleep_ms(int milliseconds) { now_us += milliseconds * int64_t{1000}; }

int wait_readable(int socket, int other, int64_t microseconds) {
    stage::watched_socket = socket;
    for (const int64_t deadline = now_us + microseconds;; stage::wait_for_test()) {
        if (is_readable(socket)) return 1;
        // A wait without a second descriptor ignores the nudge and leaves it set for a later wait.
        if (other >= 0 && std::exchange(stage::nudged, false)) return 0;
        // The clock never runs backwards and stops at the nearer limit: of a wait of 2 s with 500
        // ms granted, 500 ms pass, and the turn then goes to the test.
        now_us = std::max(now_us, std::min(deadline, granted_until_us));
        if (now_us >= deadline) return 0;
    }
}
