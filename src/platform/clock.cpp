/*
 * Supplies monotonic time, calendar time, a sleep and a wait on two descriptors at once.
 */
#include "platform/clock.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <thread>

int64_t timeGetTime() { return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1); }

std::time_t wall_time() { return std::time(nullptr); }

void sleep_ms(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

int wait_readable(int socket, int other, int64_t microseconds) {
    pollfd watched[] = {{.fd = socket, .events = POLLIN}, {.fd = other, .events = POLLIN}};
    // Splits the time for timespec: 1'500'000 becomes 1 second and 500'000'000 nanoseconds.
    const timespec timeout{.tv_sec = microseconds / 1'000'000, .tv_nsec = microseconds % 1'000'000 * 1000};
    if (ppoll(watched, std::size(watched), &timeout, nullptr) < 0) return errno == EINTR ? 0 : -1;
    // ppoll reports a descriptor that is not open here, not as its own failure.
    if (watched[0].revents & POLLNVAL) return -1;
    return watched[0].revents != 0;
}
