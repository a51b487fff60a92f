// Takes turns between the test and the client's thread, and owns the time. It stands in for platform/clock.cpp.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>

namespace stage {

/// Starts the client's thread, which runs `life` and waits for its first turn.
void open(std::function<void()> life);

/// For the test: lets the client run until it has nothing more to do.
void let_client_run();

/// For the test: lets the client live through some time.
void let_time_pass(std::chrono::milliseconds duration);

/// For the test: forks the waiting client, which itself stays as it is. The copy runs `change` and then goes on
/// waiting, with no test to hand back to. Gives the copy's exit status; EXIT_FAILURE when it has come to rest instead.
int try_on_copy(std::function<void()> change);

/// For the client: hands back to the test.
void wait_for_test();

/// Something other than a packet has happened that ends the frame wait, as a window event would.
inline bool nudged = false;

/// The test has sent bytes over TCP, which the system may take a moment to deliver.
inline bool bytes_under_way = false;

/// The socket on which the client has last waited.
inline int watched_socket = -1;

inline std::time_t wall_clock = 1'700'000'000;

} // namespace stage
