/*
 * Connects the terminals to their panes. term_data_link creates a terminal and gives it these
 * hooks, each drawing hook finds its record through the current terminal, and cell positions
 * become pixels on the way to the pane. What is drawn shows at TERM_XTRA_FRESH. Drawing for a
 * hidden window is dropped but still reported as done, while events, delays and the bell concern
 * the program as a whole.
 */
#include "desktop/term_hooks.h"

#include "core/colours.h"
#include "desktop/events.h"
#include "desktop/palette.h"
#include "desktop/pane.h"
#include "desktop/x11.h"
#include "platform/clock.h"
#include "term/term.h"

#include <cstdint>
#include <string_view>

namespace {

/// Runs `draw` on the current terminal's window, unless that is hidden.
int on_window(auto draw) {
    // Relies on term_data_link having stored the record, so the current terminal must be one that
    // was linked there.
    term_data& td = *static_cast<term_data*>(Term->data);
    if (td.pane) draw(td, *td.pane);
    return 0;
}

int Term_wipe_win(int x, int y, int n) {
    return on_window([&](term_data& td, Pane& pane) { pane.fill(td.cell_area(x, y, n), BACKGROUND); });
}

int Term_curs_win(int x, int y) {
    return on_window([&](term_data& td, Pane& pane) { pane.draw_cursor(td.cell_area(x, y)); });
}

int Term_text_win(int x, int y, uint8_t attr, std::string_view text) {
    return on_window([&](term_data& td, Pane& pane) {
        const SDL_Rect first = td.cell_area(x, y);
        pane.draw_text({first.x, first.y}, *td.font, colour_of(attr), text);
    });
}

/// There are no pictures to draw.
int Term_pict_win(int x, int y, uint8_t, char) { return Term_wipe_win(x, y, 1); }

int Term_user_win(int) { return 0; }

int Term_xtra_win(int request, int value) {
    switch (request) {
    case TERM_XTRA_EVENT:
        // A nonzero value waits for an event first; with 0 the call handles what is there and
        // returns.
        if (value) sleep_until_event();
        handle_events();
        return 0;
    case TERM_XTRA_BORED: return 0; // a reader that finds no key asks for events next
    case TERM_XTRA_FLUSH: handle_events(); return 0;
    // Starting a new picture blanks the border as well, which wiping the cells would not reach.
    case TERM_XTRA_CLEAR: return on_window([](term_data&, Pane& pane) { pane.renew_picture(); });
    case TERM_XTRA_FRESH: return on_window([](term_data&, Pane& pane) { pane.present(); });
    // Rings for the main window whichever terminal asked, so that window must be open.
    case TERM_XTRA_NOISE: ring_bell(main_window().pane->handle()); return 0;
    case TERM_XTRA_DELAY: sleep_ms(value); return 0;
    // Tells the caller that the request is unknown; the ones above return 0.
    default: return 1;
    }
}

} // namespace

void term_data_link(term_data& td) {
    term& t = td.t;
    // Called for its clamping, not its result: 0 rows from the INI file become 1 before term_init
    // sees them. It measures with the font, which must therefore be loaded.
    term_getsize(td);
    term_init(&t, td.cols, td.rows);

    t.data = &td;
    t.soft_cursor = true;
    t.no_total_erase_on_wipe = true;
    t.attr_blank = TERM_WHITE;
    t.char_blank = ' ';

    t.user_hook = Term_user_win;
    t.xtra_hook = Term_xtra_win;
    t.curs_hook = Term_curs_win;
    t.wipe_hook = Term_wipe_win;
    t.pict_hook = Term_pict_win;
    t.text_hook = Term_text_win;
}
