// The fixed texts of screens and menus.
#pragma once

#include "console/print.h"
#include "core/format.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct Label {
    int row;
    int col;
    uint8_t attr;
    std::string_view text; // may hold colour escapes
};

inline void draw_labels(std::span<const Label> labels) {
    for (const auto& [row, col, attr, text] : labels) c_put_str(attr, text, row, col);
}

/// "(k) label", with the key in the colour of the letter `key_colour` and the label in white.
inline std::string menu_entry(char key, char key_colour, std::string_view label) {
    return format("(\377%c%c\377w) %s", key_colour, key, label);
}
