// What the sixteen terminal colours look like.
#pragma once

#include "core/colours.h"

#include <array>
#include <cstdint>

/// 0xRRGGBB.
using Pixel = uint32_t;

constexpr Pixel BACKGROUND = 0;

inline std::array<Pixel, 16> win_clr = COLOUR_RGB;

inline Pixel colour_of(uint8_t attr) { return win_clr[attr & 0x0F]; }

/// Pure blue is hard to read on black.
inline void enable_readability_blue_win() { win_clr[TERM_BLUE] = 0x0033FF; }
