/*
 * Edits a matrix of views against sub-windows, stored as one bit mask per window in window_flag.
 * edit_flags() draws the matrix, reads a key and either changes bits, moves the cursor or beeps.
 * Each change is applied at once through redraw_views(), so the effect can be seen while editing.
 * After the loop do_cmd_options_win() wipes the windows whose flags differ from before and has all
 * views drawn again.
 */
#include "settings/window_flags.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/keymap.h"
#include "console/labels.h"
#include "core/numbers.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "model/options.h"
#include "model/player.h"
#include "model/windows.h"
#include "model/world.h"
#include "term/term.h"
#include "view/sub_windows.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Window 0 is left out: the columns of the matrix, and the loops over them, start at 1.
constexpr int SUB_WINDOW_COUNT = TERM_COUNT - 1;
constexpr int VIEW_COUNT = window_flag_desc.size();
// One bit for each view: 3 views would give 8 - 1 = 7, binary 111. The shift is done in int, so
// the count must stay below 31.
constexpr uint32_t ALL_VIEWS = (1 << VIEW_COUNT) - 1;

constexpr Label HEADINGS[]{
    {0, 0, TERM_WHITE,
     "Window flags (<\377ydir\377w>, \377yt\377w (take), \377yy\377w (set), \377yn\377w (clear), \377yENTER\377w (toggle), \377yESC\377w) "},
    {2, 0, TERM_SLATE, "-Contents to be displayed-                      -Window names-"},
};

struct Cursor {
    int window = 1;
    int view = 0;
};

// Window 1 is in column 40, and each further window 5 columns to the right.
int column_of(int window) { return 35 + 5 * window; }
int row_of(int view) { return 6 + view; }

// Without colours the terminal cursor alone shows the place.
uint8_t highlighted(bool at_cursor, uint8_t otherwise) {
    return at_cursor && c_cfg.use_color ? uint8_t{TERM_L_BLUE} : otherwise;
}

/// The names are wider than their columns, so they take turns on two rows.
void draw_window_names(Cursor cursor) {
    for (int window = 1; window < TERM_COUNT; window++) {
        const std::string& name = cav_term_name[window];
        // Odd windows go to row 5 and even ones to row 4. Half the length of the name is taken off
        // the column to centre it over its marks.
        c_put_str(highlighted(window == cursor.window, TERM_WHITE), name, 4 + window % 2,
                  column_of(window) - std::ssize(name) / 2);
    }
}

void draw_view_row(int view, Cursor cursor) {
    const std::string_view label = window_flag_desc[view];
    // A view without a description keeps its row, because the row number is also the bit number.
    c_put_str(highlighted(view == cursor.view, TERM_WHITE), label.empty() ? "\377D(Unused option)\377w" : label,
              row_of(view), 0);

    for (int window = 1; window < TERM_COUNT; window++) {
        const bool at_cursor = view == cursor.view && window == cursor.window;
        if (window_flag[window] & (1u << view)) {
            // A set flag stays green even under the cursor, so it can still be told from a clear
            // one by its colour.
            Term_putch(column_of(window), row_of(view), TERM_L_GREEN, 'X');
        } else {
            Term_putch(column_of(window), row_of(view), highlighted(at_cursor, TERM_SLATE), '.');
        }
    }
}

void draw_matrix(Cursor cursor) {
    draw_labels(HEADINGS);
    draw_window_names(cursor);
    for (int view = 0; view < VIEW_COUNT; view++) draw_view_row(view, cursor);
    // Comes last, since the drawing before it may leave the cursor elsewhere.
    move_cursor(row_of(cursor.view), column_of(cursor.window));
}

/// False for a key that changes no flag.
bool change_flag(int key, Cursor cursor) {
    uint32_t& flags = window_flag[cursor.window];
    const uint32_t view = 1u << cursor.view;

    switch (to_lower(key)) {
    case '\r': flags ^= view; return true;
    case 'y': flags |= view; return true;
    case 'n': flags &= ~view; return true;
    // Takes the view away from every sub-window and makes it the only one here. With flags 0110
    // and view 3, this window ends up with 1000. Bits outside ALL_VIEWS are kept.
    case 't':
        for (int window = 1; window < TERM_COUNT; window++) window_flag[window] &= ~view;
        flags = (flags & ~ALL_VIEWS) | view;
        return true;
    }
    return false;
}

Cursor moved(Cursor cursor, int dir) {
    // step_around() is given a position that counts from 0, so the window number is shifted down
    // by one and back up.
    return {.window = 1 + step_around(cursor.window - 1, ddx[dir], SUB_WINDOW_COUNT),
            .view = step_around(cursor.view, ddy[dir], VIEW_COUNT)};
}

void redraw_views() {
    p_ptr->window |= ALL_VIEWS & ~PW_LAGOMETER;
    window_stuff();
}

void edit_flags() {
    Term_clear();
    for (Cursor cursor;;) {
        draw_matrix(cursor);
        const int key = inkey();
        if (key == ESCAPE) return;
        if (screenshot_or_chat_key(key)) continue;

        // Flag keys are tried before directions, so a key that could mean both changes the flag.
        if (change_flag(key, cursor)) {
            redraw_views();
        } else if (const int dir = key_direction(key)) {
            cursor = moved(cursor, dir);
        } else {
            bell();
        }
    }
}

void wipe_window(term* window) {
    const ActiveTerm active(window);
    Term_clear();
    Term_fresh();
}

} // namespace

void do_cmd_options_win() {
    const auto flags_before = window_flag;
    edit_flags();

    for (int window = 0; window < TERM_COUNT; window++) {
        // Windows that do not exist are skipped. A changed one is emptied because a view that was
        // switched off would otherwise leave its last text behind.
        if (cav_term[window] && window_flag[window] != flags_before[window]) wipe_window(cav_term[window]);
    }
    // Has to follow the wiping, so that the emptied windows are filled with the views they still
    // have.
    redraw_views();
}
