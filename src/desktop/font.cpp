/*
 * Finds a bitmap font by name, has FreeType decode it into one mask per character code, and shares
 * the result among its users. load_font takes the wanted cell from the name, finds the file and
 * tries the fonts already in use before it calls decode. decode picks the face of the best height
 * and copies its glyphs. FreeType's objects live only as long as that call; a Font keeps nothing
 * but its own pixels.
 */
#include "desktop/font.h"

#include "core/log.h"
#include "core/text.h"
#include "platform/files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr size_t MAX_FACE_NAME = 15;
constexpr int GLYPH_COUNT = 256;
constexpr int MAX_CELL_SIDE = 128;
constexpr Pixel INK = ~Pixel{0};

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

struct Face {
    FT_Face glyphs; // belongs to the library
    Size size;
};

/// Font names are upper-cased, but a player's own file need not be.
std::optional<std::string> find_font_file(const std::string& name) {
    // The name as given is tried first, which spares reading the directory in the usual case.
    if (const std::string path = path_build(CAVRUND_DIR_XTRA_FONT, name); check_file(path)) return path;
    for (const std::string& entry : list_directory(CAVRUND_DIR_XTRA_FONT).value_or(std::vector<std::string>())) {
        if (equal_ignoring_case(entry, name)) return path_build(CAVRUND_DIR_XTRA_FONT, entry);
    }
    return std::nullopt;
}

std::optional<Face> open_face(const Library& library, const std::string& file, long index) {
    FT_Face glyphs;
    FT_WinFNT_HeaderRec header;
    // FreeType returns 0 for success, so the chain stops at the first failure. A face that is
    // turned down stays open until the library is released.
    if (FT_New_Face(library.get(), file.c_str(), index, &glyphs) || FT_Get_WinFNT_Header(glyphs, &header) ||
        FT_Select_Size(glyphs, 0) || glyphs->num_charmaps < 1 || FT_Set_Charmap(glyphs, glyphs->charmaps[0])) {
        return std::nullopt;
    }
    return Face{glyphs, {header.avg_width, header.pixel_height}};
}

/// One file may hold a font in several sizes.
std::optional<Face> best_face(const Library& library, const std::string& file, int height) {
    auto first = open_face(library, file, 0);
    if (!first || first->size.hgt == height) return first;
    for (long index = 1; index < first->glyphs->num_faces; index++) {
        if (const auto face = open_face(library, file, index); face && face->size.hgt == height) return face;
    }
    // No face has the exact height, so the first serves. A wanted height of 0 ends here too.
    return first;
}

void copy_glyph(const FT_Bitmap& bitmap, Size cell, Pixel* mask) {
    // A glyph larger than the cell is clipped, or it would run into the next row or the next
    // character's mask.
    const int wid = std::min<int>(cell.wid, bitmap.width), hgt = std::min<int>(cell.hgt, bitmap.rows);
    for (int y = 0; y < hgt; y++) {
        for (int x = 0; x < wid; x++) {
            // Eight pixels to a byte, the leftmost in the highest bit: x = 10 tests byte 1 against
            // 0x80 >> 2, which is 0x20.
            if (bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> x % 8)) mask[y * cell.wid + x] = INK;
        }
    }
}

std::optional<Font> decode(const std::string& file, Size cell) {
    FT_Library opened;
    if (FT_Init_FreeType(&opened)) return std::nullopt;
    const Library library(opened, FT_Done_FreeType);

    const auto face = best_face(library, file, cell.hgt);
    if (!face) return std::nullopt;
    if (cell.wid <= 0 || cell.hgt <= 0) cell = face->size;
    // Checked before the area is computed: at most 128 * 128 = 16384 pixels a cell, and 256 times
    // that for the font.
    if (std::min(cell.wid, cell.hgt) < 1 || std::max(cell.wid, cell.hgt) > MAX_CELL_SIDE) return std::nullopt;

    const int area = cell.wid * cell.hgt;
    Font font{file, cell, std::vector<Pixel>(GLYPH_COUNT * area)};
    for (int code = 0; code < GLYPH_COUNT; code++) {
        // A character that fails to load keeps an empty cell.
        if (FT_Load_Char(face->glyphs, code, FT_LOAD_DEFAULT) == 0) {
            copy_glyph(face->glyphs->glyph->bitmap, cell, &font.masks[code * area]);
        }
    }
    return font;
}

} // namespace

FontName parse_font_name(std::string_view name) {
    const std::string base = extract_file_name(name);
    const std::string face = upper_case(cut(base, std::min(base.find('.'), MAX_FACE_NAME)));
    const size_t last_x = face.rfind('X');
    // "8x13.fon" gives the face 8X13 and a cell of 8 by 13. In "10X14X" nothing follows the last
    // X, so the height is unknown and decode falls back on the face's own size.
    return {face, {leading_number(base), last_x == face.npos ? 0 : leading_number(skip(base, last_x + 1))}};
}

std::shared_ptr<const Font> load_font(std::string_view name) {
    // Weak pointers let a font go with its last user; the entry stays, and a later load decodes
    // the file again.
    static std::map<std::string, std::weak_ptr<const Font>> in_use;

    const FontName wanted = parse_font_name(name);
    const auto file = find_font_file(wanted.face + ".FON");
    if (!file) return nullptr;
    if (const auto font = in_use[*file].lock()) return font;

    auto decoded = decode(*file, wanted.cell);
    if (!decoded) quit_fmt("Font file corrupted:\n%s", *file);
    auto font = std::make_shared<const Font>(std::move(*decoded));
    in_use[*file] = font;
    return font;
}
