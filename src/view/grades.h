// Scales that turn a number into a colour and a word.
#pragma once

#include "core/colours.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

/// Holds from its own number up to the next grade's.
struct Grade {
    int from;
    uint8_t attr;
    std::string_view word = "";
};

/// Where the first grade of a scale begins.
constexpr int LOWEST = std::numeric_limits<int>::min();

constexpr const Grade& grade_of(std::span<const Grade> scale, int64_t number) {
    while (scale.size() > 1 && number >= scale[1].from) scale = scale.subspan(1);
    return scale.front();
}

/// The colour of what is left of hit points, mana or stamina.
constexpr uint8_t reserve_colour(int max, int cur, uint8_t when_full = TERM_L_GREEN) {
    if (cur >= max) return when_full;
    return cur > max / 10 ? uint8_t{TERM_YELLOW} : uint8_t{TERM_RED};
}

/// What the server sends for a reserve that the character does not have.
constexpr int NO_RESERVE = -9999;
