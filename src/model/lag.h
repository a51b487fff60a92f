// The round trips of the last minute's pings.
#pragma once

#include <array>

constexpr int PING_UNANSWERED = -1;

/// A round trip that fills the lag bar.
constexpr int LAG_OFF_THE_SCALE = 9999;

/// In milliseconds, the newest first.
inline std::array<int, 60> ping_times;

/// The number of the newest ping.
inline int ping_id = 0;

inline bool lagometer_enabled = false;
inline bool lagometer_open = false;
