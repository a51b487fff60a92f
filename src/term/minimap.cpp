/*
 * Copies the main screen into a sub-window, blanks the rows and columns around the map in that
 * copy, and refreshes the window.
 */
#include "term/minimap.h"

#include "model/map.h"
#include "model/windows.h"
#include "term/saved_screens.h"
#include "term/term.h"

#include <string>

namespace {

term* minimap_terminal() {
    for (int i = 1; i < TERM_COUNT; i++) {
        if (window_flag[i] & PW_MINIMAP) return cav_term[i];
    }
    return nullptr;
}

void blank_row_start(int y, int width) { Term_putstr(0, y, -1, TERM_WHITE, std::string(width, ' ')); }

void mirror(const term_win& source) {
    // Resizing comes before the copy, because assigning scr does not resize the old image or the
    // dirty rows.
    if (Term_resize(source.wid, source.hgt) == 0) Term_redraw();
    Term->scr = source;

    blank_row_start(0, Term->wid);
    for (int y = 1; y <= SIDEBAR_LAST_ROW; y++) blank_row_start(y, MAP_LEFT);
    blank_row_start(status_row(), Term->wid);

    // The assignment to scr marked no cells.
    Term->mark_all_dirty();
    Term_fresh();
}

} // namespace

void Term_update_minimap() {
    if (term* minimap = minimap_terminal()) {
        Term_activate(minimap);
        mirror(main_screen());
    }
    Term_activate(cav_term[0]);
}
