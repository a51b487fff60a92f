/*
 * Shows the message of the day, and browses longer server texts one page at a time. peruse_file
 * loops: it requests the page at cur_line, draws the footer, waits for a key and turns that key
 * into a new cur_line for the next request. Position, page size and length are globals that the
 * helpers and the footer read, so special_page_size must be set before the first round.
 */
#include "dialogs/pager.h"

#include "console/inkey.h"
#include "console/key_wait.h"
#include "console/menu_screen.h"
#include "console/print.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "dialogs/text_fields.h"
#include "model/listing.h"
#include "model/map.h"
#include "model/server.h"
#include "net/senders.h"
#include "platform/clock.h"
#include "term/saved_screens.h"
#include "term/term.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// The server may report any length, so lines are reckoned in 64 bits.
using Line = int64_t;

// Zero when the listing fits on one page; 50 lines in pages of 20 give 30.
Line last_page() { return std::max<Line>(Line{max_line} - special_page_size, 0); }

/// A long step stops at either end of the listing; only a step from the very end wraps around.
Line back_by(int lines) { return cur_line > 0 ? std::max(cur_line - lines, 0) : -1; }

Line next_page() {
    const Line line = Line{cur_line} + special_page_size;
    return line < max_line ? std::min(line, last_page()) : line;
}

Line line_after_key(int key) {
    switch (key) {
    case '#': return ask_line_number(max_line, LINE_NUMBER_FIELD).value_or(cur_line);
    case '-': return back_by(10);
    case 'b':
    case 'p':
    case ctrl('U'): return back_by(special_page_size);
    case '\r':
    case '\n':
    case 'j':
    case '2': return Line{cur_line} + 1;
    case 'k':
    case '8':
    case KEY_BACKSPACE: return back_by(1);
    case ' ':
    case ctrl('D'): return next_page();
    case 'g': return 0;
    case 'G': return last_page();
    default: return cur_line;
    }
}

// Lines out of range are expected here: -1 from back_by means the last page, and a line past the
// last page means the top.
int wrapped(Line line) {
    if (line > last_page()) return 0;
    return saturate(line < 0 ? last_page() : line);
}

int request_page_and_wait() {
    Send_special_line(special_line_type, cur_line);
    display_listing_footer();
    inkey_max_line = max_line == 0;
    return inkey();
}

} // namespace

void show_motd(int delay) {
    const SavedScreen screen;
    Term_clear();
    for (int row = 0; row < MOTD_LINES; row++) {
        // Rows lie at fixed distances in the text, and a NUL may end one early.
        const std::string_view line = skip(Setup.motd, row * MOTD_LINE_LENGTH).substr(0, MOTD_LINE_LENGTH);
        put_str(until_nul(line), row, 0);
    }
    Term_fresh();
    sleep_ms(delay * 10);
    inkey();
}

void display_listing_footer() {
    const Line page_end = Line{cur_line} + special_page_size;
    const bool more_follows = page_end < max_line;
    c_prt(more_follows ? TERM_L_WHITE : TERM_ORANGE,
          format("[Press Return, Space, -, b, or ESC to exit.] (%d-%d/%d)", saturate(Line{cur_line} + 1),
                 more_follows ? page_end : max_line, max_line),
          status_row(), 0);
}

void peruse_file(int listing) {
    const MenuScreen screen;
    const ScopedValue open(perusing, true);
    const ScopedValue kind(special_line_type, listing);
    cur_line = 0;
    special_page_size = screen_hgt - 2;
    Term_clear();

    for (;;) {
        const int key = request_page_and_wait();
        if (is_leave_key(key)) break;
        // Requests the same page again and redraws the footer, now with the length that has
        // arrived.
        if (key == KEY_LINES_ARRIVED) continue;
        const bool handled = screenshot_or_chat_key(key) || inscription_key(key);
        cur_line = wrapped(handled ? cur_line : line_after_key(key));
    }

    Send_special_line(SPECIAL_LINE_NONE, 0);
    // The length is not cleared on entry, so a stale one would set the page limits of the next
    // listing.
    max_line = 0;
}
