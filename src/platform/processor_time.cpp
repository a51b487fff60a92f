/*
 * Reads the calling thread's processor clock and joins its seconds and nanoseconds.
 */
#include "platform/processor_time.h"

#include <ctime>

std::chrono::nanoseconds processor_time() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}
