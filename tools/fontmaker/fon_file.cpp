#include "fontmaker/fon_file.h"

namespace {

constexpr size_t GLYPH_COUNT = 256;

// All numbers are little-endian.
std::string u8(size_t number) { return std::string(1, static_cast<char>(number)); }
std::string u16(size_t number) { return u8(number) + u8(number >> 8); }
std::string u32(size_t number) { return u16(number) + u16(number >> 16); }

std::string padded(std::string bytes, size_t length) {
    bytes.resize(length);
    return bytes;
}

// In strips eight pixels wide, each from the top down.
std::string glyph_bits(const BitmapFont& font, int code) {
    std::string bits;
    for (int left = 0; left < font.wid; left += 8)
        for (int y = 0; y < font.hgt; y++) {
            int strip = 0;
            for (int x = left; x < left + 8; x++) strip = strip << 1 | (x < font.wid && font.ink(code, x, y));
            bits += u8(strip);
        }
    return bits;
}

std::string font_resource(const BitmapFont& font, const std::string& face_name) {
    constexpr size_t HEADER_SIZE = 118, DOTS_PER_INCH = 96, NORMAL_WEIGHT = 400, FIXED_PITCH_MODERN = 0x30;

    // The table ends with one more entry than there are characters, for a blank.
    constexpr size_t bits_offset = HEADER_SIZE + (GLYPH_COUNT + 1) * 4;
    std::string table, bits;
    for (size_t code = 0; code <= GLYPH_COUNT; code++) {
        table += u16(font.wid) + u16(bits_offset + bits.size());
        bits += glyph_bits(font, code < GLYPH_COUNT ? code : ' ');
    }

    size_t name_offset = bits_offset + bits.size();
    std::string header = u16(0x200) + u32(name_offset + face_name.size() + 1); // version, size
    header += padded(font.copyright, 60) + u16(0);                             // a raster font
    header += u16(font.hgt * 72 / DOTS_PER_INCH);                              // points
    header += u16(DOTS_PER_INCH) + u16(DOTS_PER_INCH);
    header += u16(font.ascent) + u16(0) + u16(0); // no leading
    header += u8(0) + u8(0) + u8(0);              // not italic, underlined or struck out
    header += u16(NORMAL_WEIGHT) + u8(0);         // the ANSI character set
    header += u16(font.wid) + u16(font.hgt) + u8(FIXED_PITCH_MODERN);
    header += u16(font.wid) + u16(font.wid);                   // average and greatest width
    header += u8(0) + u8(GLYPH_COUNT - 1) + u8(' ') + u8(' '); // first, last, default and break character
    header += u16(bits.size() / font.hgt);                     // bytes in one row of all glyphs
    header += u32(0) + u32(name_offset) + u32(0) + u32(bits_offset);
    return padded(header, HEADER_SIZE) + table + bits + face_name + '\0';
}

} // namespace

std::string fon_file(const BitmapFont& font, const std::string& face_name) {
    constexpr size_t HEADER_SIZE = 64, FONT_OFFSET = 256;
    constexpr size_t UNIT_SHIFT = 4, UNIT = 1 << UNIT_SHIFT; // resources are placed and measured in these
    constexpr size_t FONT_TYPE = 0x8008, FIRST_ID = 0x8001, MOVABLE_AND_PURE = 0x30;

    std::string resource = font_resource(font, face_name);
    size_t units = (resource.size() + UNIT - 1) / UNIT;

    std::string resources = u16(UNIT_SHIFT) + u16(FONT_TYPE) + u16(1) + u32(0);
    resources += u16(FONT_OFFSET / UNIT) + u16(units) + u16(MOVABLE_AND_PURE) + u16(FIRST_ID) + u32(0);
    resources += u16(0); // no further types

    // The first header points to the second, and that to the resource table and the empty name table behind it.
    std::string old_header = padded("MZ", HEADER_SIZE - 4) + u32(HEADER_SIZE);
    std::string new_header = padded("NE", 36) + u16(HEADER_SIZE) + u16(HEADER_SIZE + resources.size());
    return padded(old_header + padded(new_header, HEADER_SIZE) + resources, FONT_OFFSET) +
           padded(resource, units * UNIT);
}
