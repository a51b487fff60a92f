// Bitmap fonts, read from .FON files and decoded once however many windows use them.
#pragma once

#include "desktop/palette.h"
#include "term/term.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

constexpr auto DEFAULT_FONT = "8X13.FON";

/// Stays under the INI file's library, even when the command line names another.
inline std::string CAVRUND_DIR_XTRA_FONT;

struct Font {
    /// A cell's pixels, row by row: all bits set for ink and none for paper, so that drawing needs no branch.
    const Pixel* glyph(char ch) const { return &masks[static_cast<uint8_t>(ch) * cell.wid * cell.hgt]; }

    std::string file;
    Size cell;
    std::vector<Pixel> masks;
};

struct FontName {
    std::string face; // "8X13"
    Size cell;        // 0 for what the name does not tell
};

FontName parse_font_name(std::string_view name);

/// The font of that base name in the font directory; null when there is none. Quits when the file is not a font.
std::shared_ptr<const Font> load_font(std::string_view name);
