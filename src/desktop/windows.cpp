/*
 * Opens and closes the whole set of windows. init_windows loads the settings, gives each record a
 * font and a terminal, and only then shows the windows; after that it fills window_hooks, through
 * which other code reaches them, and handles the waiting events. close_windows takes it all down
 * again.
 */
#include "desktop/windows.h"

#include "core/log.h"
#include "desktop/events.h"
#include "desktop/font.h"
#include "desktop/font_sets.h"
#include "desktop/preferences.h"
#include "desktop/resizing.h"
#include "desktop/term_data.h"
#include "desktop/term_hooks.h"
#include "term/term.h"
#include "term/window_hooks.h"

#include <string_view>

namespace {

// An index outside `data` throws, while an unknown font name is ignored and the old font stays.
void set_font_name(int term_idx, std::string_view name) { term_force_font(data.at(term_idx), name); }

bool term_get_visibility(int term_idx) { return data.at(term_idx).visible; }

/// Takes effect at the next start.
void term_toggle_visibility(int term_idx) { data.at(term_idx).visible = !term_get_visibility(term_idx); }

void create_terminal(term_data& td) {
    // A font has to be in place before term_data_link, which computes sizes from it.
    if (!term_force_font(td, td.font_want) && !term_force_font(td, DEFAULT_FONT)) {
        quit_fmt("Cannot find required file:\n%s", DEFAULT_FONT);
    }
    term_data_link(td);
    cav_term[td.number()] = &td.t;

    // The first activation would take the terminal for shown.
    Term_activate(&td.t);
    td.t.mapped_flag = false;
}

} // namespace

void init_windows() {
    load_prefs();
    for (term_data& td : data) create_terminal(td);
    // create_terminal leaves the last terminal current, so the main one has to be chosen again.
    Term_activate(cav_term[0]);

    // The main window comes last, so that it is on top and has the keyboard.
    for (term_data& td : sub_windows()) {
        if (td.visible) show_window(td);
    }
    show_window(main_window());

    window_hooks = {.resize_main_window = resize_main_window_win,
                    .change_font = change_font,
                    .get_font_name = get_font_name,
                    .set_font_name = set_font_name,
                    .term_get_visibility = term_get_visibility,
                    .term_toggle_visibility = term_toggle_visibility,
                    .event_descriptor = event_descriptor};
    handle_events();
}

void close_windows() {
    // Done explicitly, since the records live until the program's exit and the windows must be
    // gone before the display is closed.
    for (term_data& td : data) {
        td.pane.reset();
        td.font.reset();
        term_nuke(&td.t);
    }
}
