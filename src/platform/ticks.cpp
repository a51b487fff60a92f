/*
 * Derives ticks and frame timing from the same millisecond clock, so both follow the same second,
 * and formats the local wall time as text.
 */
#include "platform/ticks.h"

#include "core/numbers.h"
#include "platform/clock.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int MAX_FPS = 1000;

int client_fps = 100;

} // namespace

void update_ticks() {
    const int microseconds = current_moment().microseconds;
    const int in_this_second = ticks - ticks % 10 + microseconds / 100'000;
    // A value below the last one means that a new second has begun: from 37, a clock at 120,000
    // microseconds gives 31, which becomes 41.
    ticks = in_this_second < ticks ? in_this_second + 10 : in_this_second;
    ticks10 = microseconds / 10'000 % 10;
}

int cfg_client_fps() { return client_fps; }

void set_client_fps(int frames_per_second) { client_fps = std::clamp(frames_per_second, 1, MAX_FPS); }

int next_frame() {
    // The clamped rate is at least 1, so this cannot divide by zero. The result lies in 1..frame
    // and is never 0.
    const int frame = 1'000'000 / client_fps;
    return frame - current_moment().microseconds % frame;
}

Moment current_moment() {
    const int64_t now = timeGetTime();
    return {static_cast<int>(now / 1000), static_cast<int>(now % 1000 * 1000)};
}

int diff_ms(Moment begin, Moment end) {
    return saturate((int64_t{end.seconds} - begin.seconds) * 1000 +
                    (int64_t{end.microseconds} - begin.microseconds) / 1000);
}

std::tm local_time() {
    const std::time_t now = wall_time();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string local_time_text(const char* layout) {
    const std::tm now = local_time();
    char text[64];
    // strftime gives 0 when the text does not fit, which makes an empty string.
    return {text, std::strftime(text, sizeof text, layout, &now)};
}

std::string time_stamp() { return local_time_text("%Y-%m-%d_%H.%M.%S"); }
