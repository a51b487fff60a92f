// Everything that tells the time or lets it pass. Tests link a clock of their own in place of this one.
#pragma once

#include <cstdint>
#include <ctime>

/// Milliseconds since some fixed moment.
int64_t timeGetTime();

/// Seconds since 1970.
std::time_t wall_time();

void sleep_ms(int milliseconds);

/// Sleeps until `socket` is readable (1), or `other` is or the time is up (0); -1 on failure.
/// Either descriptor may be -1.
int wait_readable(int socket, int other, int64_t microseconds);
