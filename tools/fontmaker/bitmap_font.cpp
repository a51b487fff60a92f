/*
 * Builds a fixed-width font from bitmap font files read through FreeType, adds two glyphs for maps
 * and enlarges the result by a whole factor. The first file read into an empty font sets the cell
 * size. Every glyph is drawn into a cell of that size, so the map glyphs and the scaling belong
 * after the files.
 */
#include "fontmaker/bitmap_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <memory>
#include <stdexcept>

namespace {

constexpr int CENTRED_DOT = 31;
constexpr int SOLID_BLOCK = 127;

// Codes 0 to 31 and 127 to 159 are left out, which keeps 31 and 127 free for the map glyphs.
constexpr bool is_printable(int code) { return (code >= ' ' && code <= '~') || code >= 0xA0; }

// FreeType measures in 64ths of a pixel.
int pixels(FT_Pos length) { return static_cast<int>(length / 64); }

void take_measures(BitmapFont& font, FT_Face face) {
    const FT_Size_Metrics& metrics = face->size->metrics;
    font.wid = pixels(metrics.max_advance);
    font.ascent = pixels(metrics.ascender);
    // The descender is negative below the baseline: an ascent of 12 and a descender of -4 give a
    // height of 16.
    font.hgt = font.ascent - pixels(metrics.descender);

    BDF_PropertyRec notice;
    if (FT_Get_BDF_Property(face, "COPYRIGHT", &notice) == 0 && notice.type == BDF_PROPERTY_TYPE_ATOM)
        font.copyright = notice.u.atom;
}

// A glyph from a narrower font stands in the middle of the cell.
void copy_glyph(BitmapFont& font, int code, FT_GlyphSlot glyph) {
    const FT_Bitmap& bitmap = glyph->bitmap;
    // A cell of 9 and an advance of 7 move the glyph right by 1.
    int left = glyph->bitmap_left + (font.wid - pixels(glyph->advance.x)) / 2;
    int top = font.ascent - glyph->bitmap_top;
    font.draw(code, [&](int x, int y) {
        // As unsigned numbers, positions left of or above the bitmap wrap to huge values, so one
        // comparison rules out both sides.
        unsigned column = x - left, row = y - top;
        return column < bitmap.width && row < bitmap.rows &&
               (bitmap.buffer[row * bitmap.pitch + column / 8] & (0x80 >> column % 8));
    });
}

} // namespace

void add_glyphs(BitmapFont& font, const std::string& file) {
    FT_Library library;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    // Ending the library also frees its faces, on a throw as well.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    FT_Face face;
    if (FT_New_Face(library, file.c_str(), 0, &face) || FT_Select_Size(face, 0) || face->num_charmaps < 1 ||
        FT_Set_Charmap(face, face->charmaps[0]))
        throw std::runtime_error("cannot read the bitmap font " + file);
    if (font.wid == 0) take_measures(font, face);

    for (int code = 0; code < std::ssize(font.glyphs); code++) {
        // A glyph from an earlier file stays.
        if (!is_printable(code) || !font.glyphs[code].empty()) continue;
        FT_UInt index = FT_Get_Char_Index(face, code);
        // Index 0 means that the face lacks the character.
        if (index && FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) copy_glyph(font, code, face->glyph);
    }
}

void add_map_glyphs(BitmapFont& font) {
    font.draw(SOLID_BLOCK, [](int, int) { return true; });

    // A width of 7 gets one pixel at column 3, a width of 8 gets columns 3 and 4.
    int side = font.wid < 8 ? 1 : 2;
    int left = (font.wid - side) / 2, top = (font.hgt - side) / 2;
    font.draw(CENTRED_DOT, [&](int x, int y) { return x >= left && x < left + side && y >= top && y < top + side; });
}

BitmapFont scaled(const BitmapFont& font, int factor) {
    BitmapFont larger{font.wid * factor, font.hgt * factor, font.ascent * factor, font.copyright};
    // A missing glyph comes out blank but no longer empty, so add_glyphs() would not fill it
    // afterwards.
    for (int code = 0; code < std::ssize(font.glyphs); code++)
        larger.draw(code, [&](int x, int y) { return font.ink(code, x / factor, y / factor); });
    return larger;
}
