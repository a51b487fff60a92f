// The operations that change a terminal's image.
#include "core/text.h"
#include "term/term.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

constexpr int NO_CHARACTER = -2;

/// The only way in which a cell changes.
void QueueAttrChar(int x, int y, Cell cell) {
    Cell& current = Term->scr.at(x, y);
    // An equal cell is not marked, which keeps the dirty range of its row narrow.
    if (current == cell) return;
    current = cell;
    Term->mark_dirty(y, x, x);
}

void QueueAttrChars(int x, int y, uint8_t attr, std::string_view text) {
    for (char ch : text) QueueAttrChar(x++, y, {attr, ch});
}

/// A negative limit is none.
size_t length_limit(int n) { return n < 0 ? std::string_view::npos : n; }

} // namespace

// A position outside the image leaves the cursor as it was. A valid one makes the cursor usable
// again after it has run off the row.
int Term_gotoxy(int x, int y) {
    term_win& scr = Term->scr;
    if (!scr.contains(x, y)) return -1;
    scr.cx = x;
    scr.cy = y;
    scr.cu = false;
    return 0;
}

int Term_set_cursor(bool visible) {
    if (Term->scr.cv == visible) return 1;
    Term->scr.cv = visible;
    return 0;
}

// Parks the cursor one past the last column, so Term_addch and Term_addstr refuse to draw until
// Term_gotoxy succeeds.
void hide_cursor() {
    Term->scr.cx = Term->wid;
    Term->scr.cu = true;
}

int Term_draw(int x, int y, uint8_t attr, char ch) {
    if (!Term->scr.contains(x, y)) return -1;
    if (!ch) return NO_CHARACTER;
    QueueAttrChar(x, y, {attr, ch});
    return 0;
}

int Term_addch(uint8_t attr, char ch) {
    if (Term->scr.cu) return -1;
    if (!ch) return NO_CHARACTER;
    return Term_addstr(1, attr, {&ch, 1});
}

int Term_putch(int x, int y, uint8_t attr, char ch) {
    if (int status = Term_gotoxy(x, y)) return status;
    return Term_addch(attr, ch);
}

// Writes up to the limit, the first NUL or the end of the row, whichever comes first. With width
// 80 and the cursor at 78, "abcd" puts down "ab", leaves the cursor unusable and returns 2.
int Term_addstr(int n, uint8_t attr, std::string_view text) {
    term_win& scr = Term->scr;
    if (scr.cu) return -1;

    const size_t cells_left = Term->wid - scr.cx;
    text = text.substr(0, std::min({length_limit(n), text.find('\0'), cells_left}));
    QueueAttrChars(scr.cx, scr.cy, attr, text);
    scr.cx += text.size();
    scr.cu = text.size() == cells_left;
    return scr.cu ? cells_left : 0;
}

// Draws the text in stretches between colour marks. A mark and a known colour letter change the
// colour, a doubled mark draws '{', and after a mark an unknown letter is drawn as text.
int Term_putstr(int x, int y, int n, uint8_t attr, std::string_view text) {
    if (int status = Term_gotoxy(x, y)) return status;

    text = until_nul(text);
    for (size_t allowed = length_limit(n);;) {
        const std::string_view stretch = text.substr(0, std::min(text.find(MARK_COLOR), allowed));
        // A stretch that fills the row gives a non-zero status, which ends the drawing here.
        if (int status = Term_addstr(-1, attr, stretch)) return status;
        allowed -= stretch.size();
        // Also covers a lone mark at the end, so front() below has a character to read.
        if (!allowed || text.size() <= stretch.size() + 1) return 0;

        text.remove_prefix(stretch.size() + 1);
        if (text.front() == MARK_COLOR) {
            if (int status = Term_addch(attr, '{')) return status;
            text.remove_prefix(1);
        } else if (const int colour = color_char_to_attr(text.front()); colour >= 0) {
            attr = colour;
            text.remove_prefix(1);
        }
    }
}

int Term_erase(int x, int y, int n) {
    if (int status = Term_gotoxy(x, y)) return status;
    for (int i = 0; i < std::min(n, Term->wid - x); i++) QueueAttrChar(x + i, y, Term->blank());
    return 0;
}

int Term_clear() {
    Term_gotoxy(0, 0);
    // The cells are filled directly, past QueueAttrChar, so the whole image must be marked here.
    std::ranges::fill(Term->scr.cells, Term->blank());
    Term->mark_all_dirty();
    if (!Term->no_total_erase_on_wipe) Term->total_erase = true;
    return 0;
}

std::optional<Cell> Term_what(int x, int y) {
    if (!Term->scr.contains(x, y)) return std::nullopt;
    return Term->scr.at(x, y);
}
