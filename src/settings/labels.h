// The fixed texts of a screen, as a table.
#pragma once

#include "console/print.h"
#include "term/term.h"

#include <span>
#include <string_view>

struct Label {
    int x;
    int y;
    uint8_t attr;
    std::string_view text; // may hold colour escapes
};

inline void draw_labels(std::span<const Label> labels) {
    for (const auto& [x, y, attr, text] : labels) c_put_str(attr, text, y, x);
}
