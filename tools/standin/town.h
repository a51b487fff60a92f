// The fixed, walled town: what stands where.
#pragma once

#include "standin/protocol.h"

#include <string_view>

constexpr int town_width = 66;
constexpr int town_height = 44;

struct Place {
    int x;
    int y;

    bool operator==(const Place&) const = default;
};

constexpr Place market_square{31, 10};

struct Glyph {
    char symbol;
    Colour colour;

    bool operator==(const Glyph&) const = default;
};

/// In rising order of importance on the level map.
enum class Feature { ground, rainy_ground, obstacle, store, home, well };

struct Terrain {
    Glyph glyph;
    Feature feature;
    std::string_view refusal;

    bool walkable() const { return feature == Feature::ground || feature == Feature::rainy_ground; }
};

const Terrain& terrain_at(Place place);

/// Directions are laid out like the keypad.
Place neighbour(Place place, int direction);
