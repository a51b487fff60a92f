#include "core/colours.h"

#include "core/numbers.h"
#include "core/random.h"

#include <array>
#include <string_view>

namespace {

constexpr char NO_LETTER = ' ';

/// By attribute.
constexpr std::string_view LETTERS = "dwsorgbuDWvyRGBU"
                                     "mpfcaeCSHLAMI  hPxnTqFVtENQYilOkKjJXz";

constexpr std::array MULTI_HUES{TERM_RED,     TERM_GREEN, TERM_BLUE,    TERM_YELLOW,  TERM_ORANGE,
                                TERM_VIOLET,  TERM_L_RED, TERM_L_GREEN, TERM_L_BLUE,  TERM_UMBER,
                                TERM_L_UMBER, TERM_SLATE, TERM_WHITE,   TERM_L_WHITE, TERM_L_DARK};

} // namespace

int color_char_to_attr(char letter) {
    const size_t attr = LETTERS.find(letter);
    return letter == NO_LETTER || attr == LETTERS.npos ? -1 : static_cast<int>(attr);
}

char color_attr_to_char(int attr) {
    return has_index(LETTERS, attr) && LETTERS[attr] != NO_LETTER ? LETTERS[attr] : 'w';
}

uint8_t mh_attr(int max) {
    const int hue = Rand_div(max);
    return has_index(MULTI_HUES, hue) ? MULTI_HUES[hue] : TERM_WHITE;
}
