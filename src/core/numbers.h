// Safe handling of numbers that come from a server, a script or a file.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>

/// Narrows the result of 64-bit arithmetic to the nearest int.
constexpr int saturate(int64_t number) {
    return static_cast<int>(
        std::clamp<int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The nearest number that takes at most `width` characters in decimal, a minus sign included.
constexpr int fit_width(int64_t number, int width) {
    int64_t most = 9;
    for (int digit = 1; digit < width && most < std::numeric_limits<int>::max(); digit++) most = most * 10 + 9;
    return saturate(std::clamp(number, -(most / 10), most));
}

constexpr bool is_one_of(int value, std::convertible_to<int> auto... candidates) {
    return ((value == candidates) || ...);
}

constexpr bool has_index(const auto& table, int64_t index) { return index >= 0 && index < std::ssize(table); }

/// The entry at `index`, or the nearest one when the index lies outside the table, which must not be empty.
constexpr const auto& nearest_entry(const auto& table, int64_t index) {
    return table[std::clamp<int64_t>(index, 0, std::ssize(table) - 1)];
}

/// The index that lies `step` places on among `count` in a circle.
constexpr int step_around(int index, int step, int count) { return ((index + step) % count + count) % count; }
