// The unique monsters that the character has met its share of, for the character dump.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum { UNIQUE_SLAIN = 1, UNIQUE_ASSISTED = 2 };

constexpr int MAX_UNIQUES = 300;

/// The server's figure whole: only 1 and 2 mean anything, and a larger one must not wrap round to them.
inline std::array<int32_t, MAX_UNIQUES> r_unique;
inline std::array<std::string, MAX_UNIQUES> r_unique_name;
