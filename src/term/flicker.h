// Animated colours.
#pragma once

#include <cstdint>

/// The colour in which an attribute shows this time; only its low four bits count.
uint8_t flick_colour(uint8_t attr);
uint8_t get_shimmer_color();

/// Draws every animated cell in a fresh colour.
void flicker();

/// Runs flicker at most once per tick.
void do_flicker();
