// Places in the world and directions on the map.
#pragma once

#include "model/fields.h"

#include <array>
#include <cstdint>

#define WORLDPOS_FIELDS(GROUP) GROUP(int16_t, wx, wy, wz)

/// A sector of the world map, and the level below or above it.
struct worldpos {
    SCRIPT_VISIBLE(WORLDPOS_FIELDS)
};

constexpr int FEET_PER_LEVEL = 50;

/// The step of each direction; directions are numbered like the keypad.
constexpr std::array<int, 10> ddx{0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
constexpr std::array<int, 10> ddy{0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
