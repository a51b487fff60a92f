// Colour attributes, their letters, and the marker bytes that travel inside texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum : uint8_t {
    TERM_DARK,
    TERM_WHITE,
    TERM_SLATE,
    TERM_ORANGE,
    TERM_RED,
    TERM_GREEN,
    TERM_BLUE,
    TERM_UMBER,
    TERM_L_DARK,
    TERM_L_WHITE,
    TERM_VIOLET,
    TERM_YELLOW,
    TERM_L_RED,
    TERM_L_GREEN,
    TERM_L_BLUE,
    TERM_L_UMBER,

    // From here on attributes are animated: they take a fresh colour whenever they are drawn.
    TERM_MULTI,
    TERM_SHIMMER = 31,
    TERM_LAMP = 53,
    TERM_LAMP_DIM = 54,

    // Flags that make a base colour flicker.
    TERM_FLICK_WHITE = 0x40,
    TERM_FLICK_RED = 0x80,
};

/// What the base colours look like, as 0xRRGGBB.
constexpr std::array<uint32_t, 16> COLOUR_RGB{
    0x000000, // dark
    0xFFFFFF, // white
    0x9D9D9D, // slate
    0xFF8D00, // orange
    0xB70000, // red
    0x009D44, // green
    0x0000FF, // blue
    0x8D6600, // umber
    0x747474, // light dark
    0xD7D7D7, // light white
    0xAF00FF, // violet
    0xFFFF00, // yellow
    0xFF3030, // light red
    0x00FF00, // light green
    0x00FFFF, // light blue
    0xC79D55, // light umber
};

constexpr bool is_animated(uint8_t attr) { return attr > TERM_L_UMBER; }

constexpr char MARK_INSCRIPTION = '\373'; // in an item name: the inscription starts here
constexpr char MARK_ALL = '\374';         // leads a message for every ring
constexpr char MARK_CHAT = '\375';        // leads a message that the non-chat ring does not get
constexpr char MARK_CHAT_LINE = '\376';   // leads a message that belongs in the chat log
constexpr char MARK_COLOR = '\377';       // followed by the letter of the colour to go on in

/// How many cells a text fills when its MARK_COLOR escapes are followed, as Term_putstr does.
size_t shown_length(std::string_view text);

/// What a text shows from its cell `column` on, led by the escape of the colour in force there.
std::string shown_from(std::string_view text, size_t column);

/// -1 for anything but a colour letter.
int color_char_to_attr(char letter);

/// 'w' for an attribute without a letter.
char color_attr_to_char(int attr);

/// One of the first `max` multi-hue colours, at random.
uint8_t mh_attr(int max);
