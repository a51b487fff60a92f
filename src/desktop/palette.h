// What the sixteen terminal colours look like.
#pragma once

#include "core/colours.h"

#include <array>
#include <cstdint>

/// 0xRRGGBB.
using Pixel = uint32_t;

constexpr Pixel BACKGROUND = 0;

inline std::array<Pixel, 16> win_clr{
    0x000000, // dark
    0xFFFFFF, // white
    0x9D9D9D, // slate
    0xFF8D00, // orange
    0xB70000, // red
    0x009D44, // green
    0x0000FF, // blue
    0x8D6600, // umber
    0x747474, // light dark
    0xD7D7D7, // light white
    0xAF00FF, // violet
    0xFFFF00, // yellow
    0xFF3030, // light red
    0x00FF00, // light green
    0x00FFFF, // light blue
    0xC79D55, // light umber
};

inline Pixel colour_of(uint8_t attr) { return win_clr[attr & 0x0F]; }

/// Pure blue is hard to read on black.
inline void enable_readability_blue_win() { win_clr[TERM_BLUE] = 0x0033FF; }
