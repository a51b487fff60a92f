#include "script/dialect/time_limit.h"

#include "platform/processor_time.h"

#include <algorithm>
#include <utility>

namespace dialect {

void TimeLimit::begin_run() {
    allowance = overrun ? std::max(allowance / 2, limit / 1000) : limit;
    left = allowance;
    overrun = false;
}

bool TimeLimit::set_running(bool now_running) {
    read_watch();
    return std::exchange(running, now_running);
}

/// Processor time is dear to ask for, but never passes faster than the clock, which is cheap.
bool TimeLimit::check() {
    if (running && !overrun && Clock::now() >= earliest_end) {
        read_watch();
        overrun = left <= Duration::zero();
    }
    return overrun;
}

void TimeLimit::read_watch() {
    const Duration reading = processor_time();
    if (running) left -= reading - last_reading;
    last_reading = reading;
    earliest_end = Clock::now() + left;
}

} // namespace dialect
