// A fixed-width font of 256 glyphs, gathered from X11 bitmap fonts.
#pragma once

#include <array>
#include <string>
#include <vector>

struct BitmapFont {
    bool ink(int code, int x, int y) const { return !glyphs[code].empty() && glyphs[code][y * wid + x]; }

    /// Gives a glyph the pixels for which `is_ink(x, y)` holds.
    void draw(int code, auto is_ink) {
        glyphs[code].clear();
        for (int y = 0; y < hgt; y++)
            for (int x = 0; x < wid; x++) glyphs[code].push_back(is_ink(x, y));
    }

    int wid = 0;
    int hgt = 0;
    int ascent = 0;
    std::string copyright;
    std::array<std::vector<bool>, 256> glyphs; // row by row; empty for a character that the font lacks
};

/// Adds the printable Latin-1 characters that `font` lacks; the first file decides the size. Throws on failure.
void add_glyphs(BitmapFont& font, const std::string& file);

/// The solid block and the centred dot with which a server may draw walls and floors.
void add_map_glyphs(BitmapFont& font);

BitmapFont scaled(const BitmapFont& font, int factor);
