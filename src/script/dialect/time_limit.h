// The stopwatch that ends a script which would otherwise run for ever. It counts processor time, so that a machine
// that is busy with other things, or suspended, does not cut an honest script short.
#pragma once

#include <chrono>

namespace dialect {

class TimeLimit {
public:
    using Duration = std::chrono::nanoseconds;

    explicit TimeLimit(Duration limit) : limit(limit), allowance(limit) {}

    /// A runaway function may be asked for thousands of times in a row, so each overrun halves the next run's time.
    void begin_run();

    /// Starts or stops the watch, and tells whether it was running.
    bool set_running(bool now_running);

    void charge(Duration fee) { left -= fee; }

    /// Once found to be over, the time stays over until the next run.
    bool check();
    /// For what runs often and has no check of its own: whether this time is one for a check.
    bool due() { return ++steps % STEPS_BETWEEN_CHECKS == 0; }
    bool is_over() const { return overrun; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr unsigned STEPS_BETWEEN_CHECKS = 1024;

    void read_watch();

    Duration limit, allowance, left{}, last_reading{};
    Clock::time_point earliest_end;
    unsigned steps = 0;
    bool running = false;
    bool overrun = false;
};

} // namespace dialect
