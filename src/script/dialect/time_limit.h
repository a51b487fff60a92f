// The stopwatch that ends a script which would otherwise run for ever.
#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

namespace dialect {

class TimeLimit {
public:
    using Clock = std::chrono::steady_clock;

    explicit TimeLimit(Clock::duration limit) : limit(limit), allowance(limit) {}

    /// A runaway function may be asked for thousands of times in a row, so each overrun halves the next run's time.
    void begin_run() {
        allowance = overrun ? std::max(allowance / 2, limit / 1000) : limit;
        used = {};
        overrun = false;
    }

    /// Starts or stops the watch, and tells whether it was running.
    bool set_running(bool now_running) {
        const auto now = Clock::now();
        if (running) used += now - started;
        started = now;
        return std::exchange(running, now_running);
    }

    void charge(Clock::duration fee) { used += fee; }

    /// Once found to be over, the time stays over until the next run.
    bool check() { return overrun = overrun || (running && used + (Clock::now() - started) > allowance); }
    bool is_over() const { return overrun; }

private:
    Clock::duration limit, allowance, used{};
    Clock::time_point started;
    bool running = false;
    bool overrun = false;
};

} // namespace dialect
