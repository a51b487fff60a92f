// How long the processor has worked for us: unlike a clock, it stands still while the program waits, sleeps or is
// stopped.
#pragma once

#include <chrono>

/// For the calling thread alone.
std::chrono::nanoseconds processor_time();
