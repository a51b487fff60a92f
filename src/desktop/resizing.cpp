/*
 * Turns a changed window size into a changed terminal. A sub-window's terminal is refitted at
 * once, while the main window only gets a deadline, which further changes push back.
 * snap_when_still has to be called repeatedly; once the deadline has passed with no mouse button
 * down, it picks one of the two heights and resizes the window.
 */
#include "desktop/resizing.h"

#include "commands/simple_commands.h"
#include "model/map.h"
#include "model/options.h"
#include "model/player.h"
#include "model/server.h"
#include "model/windows.h"
#include "net/senders.h"
#include "platform/clock.h"
#include "term/saved_screens.h"

#include <cstdint>
#include <optional>

namespace {

constexpr int STILL_MS = 250;

std::optional<int64_t> snap_time;

// A tiling window manager answers a snap by putting back the size it had chosen; snapping again would never end.
struct {
    Size from{0, 0};
    int64_t time = 0;
} last_snap;

// After a snap from 800x700 at time 10000, a return to 800x700 at 10100 is ignored, but one at
// 10300 may snap again.
bool snap_was_refused(Size size) { return size == last_snap.from && timeGetTime() - last_snap.time < STILL_MS; }

void switch_map_height(int height) {
    const bool big = height == BIG_MAP_HEIGHT;
    // Both must agree, since load_prefs sets screen_hgt without touching the big map option.
    if (c_cfg.big_map == big && screen_hgt == height) return;
    c_cfg.big_map = big;
    screen_hgt = height;
    if (!in_game) return;

    const ActiveTerm active(cav_term[0]);
    const BeneathMenu beneath;
    Term_clear();
    Send_screen_dimensions();
    cmd_redraw();
}

void snap_main_window() {
    term_data& td = main_window();
    const Size size = td.pane->size();
    if (size == term_getsize(td) || (SDL_GetWindowFlags(td.pane->handle()) & SDL_WINDOW_MAXIMIZED)) return;

    const bool big_map_allowed = !in_game || (sflags1 & SFLG1_BIG_MAP);
    // In a game whose server lacks the big map, this is NORMAL_ROWS however tall the window is.
    const int rows = big_map_allowed ? snapped_rows(td.cells_in(size).hgt) : NORMAL_ROWS;
    switch_map_height(rows - MAP_MARGIN_ROWS);
    resize_main_window_win(MAX_COLUMNS, rows);
    // Keeps the size from before the snap, as that is what a refusing window manager returns to.
    last_snap = {size, timeGetTime()};
}

void fit_terminal(term_data& td) {
    const auto [cols, rows] = td.cells_in(td.pane->size());
    const ActiveTerm active(&td.t);
    Term_resize(cols, rows);

    // What a smaller size has cut off must come back with a larger one.
    p_ptr->window |= PW_MESSAGES | (in_game ? window_flag[td.number()] : 0);
}

} // namespace

void resize_main_window_win(int cols, int rows) {
    main_window().cols = cols;
    main_window().rows = rows;
    term_window_resize(main_window());
}

void window_resized(term_data& td) {
    if (!td.is_main()) {
        fit_terminal(td);
    } else if (!snap_was_refused(td.pane->size())) {
        snap_time = timeGetTime() + STILL_MS;
    }
    // Due even while the snap waits, because a resize makes SDL's window surface invalid.
    repaint(td);
}

void snap_when_still() {
    if (!snap_time || timeGetTime() < *snap_time) return;

    const bool edge_still_held = SDL_GetGlobalMouseState(nullptr, nullptr) != 0;
    if (edge_still_held) {
        snap_time = timeGetTime() + STILL_MS;
    } else {
        snap_time.reset();
        snap_main_window();
    }
}

bool snap_is_pending() { return snap_time.has_value(); }
