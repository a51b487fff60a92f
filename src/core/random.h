// The one source of random numbers. Any thread may draw.
#pragma once

#include <cstdint>

/// While set, draws come from a linear congruential generator instead of the seeded twister.
inline bool Rand_quick = true;

void Rand_state_init(uint32_t seed);

/// Evenly one of 0..m-1; 0 when m is below 2.
int32_t Rand_div(int32_t m);
int32_t Rand_mod(int32_t m);

int16_t randnor(int mean, int stand);
int32_t damroll(int num, int sides);
int32_t maxroll(int num, int sides);
