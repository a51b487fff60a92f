#include "core/colours.h"

#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"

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

struct Followed {
    size_t cells = 0;
    size_t end = 0;          // where the walk stopped in the text
    std::string_view colour; // the last colour escape passed
};

/// Walks a text as far as `column` cells: a doubled mark draws a brace, a mark and a colour letter change the
/// colour, and a mark before anything else is dropped.
Followed follow_escapes(std::string_view text, size_t column) {
    Followed walk;
    while (walk.end < text.size() && walk.cells < column) {
        const std::string_view escape = text.substr(walk.end, 2);
        if (escape.front() != MARK_COLOR) {
            walk.cells++;
            walk.end++;
        } else if (escape == "\377\377") {
            walk.cells++;
            walk.end += 2;
        } else if (escape.size() == 2 && color_char_to_attr(escape.back()) >= 0) {
            walk.colour = escape;
            walk.end += 2;
        } else {
            walk.end++;
        }
    }
    return walk;
}

} // namespace

size_t shown_length(std::string_view text) { return follow_escapes(text, text.size()).cells; }

std::string shown_from(std::string_view text, size_t column) {
    const Followed walk = follow_escapes(text, column);
    return std::string(walk.colour).append(skip(text, walk.end));
}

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
