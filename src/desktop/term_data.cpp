/*
 * Converts between cells and pixels, and keeps each terminal in step with its font and window. The
 * configured cols and rows pass through term_getsize to the terminal, whose size then sets the
 * window's. The font must be loaded before any of these sizes is asked for. A hidden window has no
 * pane, which repaint needs.
 */
#include "desktop/term_data.h"

#include "core/log.h"
#include "core/version.h"
#include "desktop/x11.h"
#include "model/windows.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Size FEWEST_CELLS{8, 2};

void size_pane(term_data& td) {
    Size smallest = td.pixels_for(FEWEST_CELLS);
    if (td.is_main()) smallest.hgt++;

    // Up to the last pixel before another cell would fit.
    const Size too_large = td.pixels_for({MAX_COLUMNS + 1, MAX_ROWS + 1});
    // With cells 8 wide, a border of 1 and MAX_COLUMNS at 80, the widest is 81 * 8 + 2 - 1 = 649
    // pixels, which still holds 80 cells.
    td.pane->resize(td.pixels_for({td.t.wid, td.t.hgt}), smallest, {too_large.wid - 1, too_large.hgt - 1});
}

void create_pane(term_data& td) {
    // The terminal's present size and not the configured one, so a sub-window that was dragged
    // larger would open that large again.
    const Size size = td.pixels_for({td.t.wid, td.t.hgt});
    if (td.is_main()) {
        td.pane = Pane::create("Quellor " + release_number(), td.position, size, 0);
    } else {
        td.pane = Pane::create(cav_term_name[td.number()], td.position, size, SDL_WINDOW_SKIP_TASKBAR);
    }
    if (!td.pane) quit(td.is_main() ? "Failed to create Cavrund window" : "Failed to create sub-window");
}

} // namespace

// Holds only for records inside `data`; a copy elsewhere has no number.
int term_data::number() const { return static_cast<int>(this - data.data()); }

SDL_Rect term_data::cell_area(int x, int y, int n) const {
    const auto [wid, hgt] = font->cell;
    return {border() + x * wid, border() + y * hgt, n * wid, hgt};
}

Size term_data::pixels_for(Size cells) const {
    return {cells.wid * font->cell.wid + 2 * border(), cells.hgt * font->cell.hgt + 2 * border()};
}

// Part of a cell does not count: 100 pixels with a border of 1 and cells 8 wide give 98 / 8 = 12.
// Even a tiny window yields one cell each way.
Size term_data::cells_in(Size pixels) const {
    return {std::clamp((pixels.wid - 2 * border()) / font->cell.wid, 1, MAX_COLUMNS),
            std::clamp((pixels.hgt - 2 * border()) / font->cell.hgt, 1, MAX_ROWS)};
}

term_data* target_of(const SDL_Event& event) {
    for (term_data& td : data) {
        if (td.pane && td.pane->is_target_of(event)) return &td;
    }
    return nullptr;
}

Size term_getsize(term_data& td) {
    td.cols = std::clamp(td.cols, 1, MAX_COLUMNS);
    td.rows = std::clamp(td.rows, 1, MAX_ROWS);
    return td.pixels_for({td.cols, td.rows});
}

void term_window_resize(term_data& td) {
    term_getsize(td);
    const ActiveTerm active(&td.t);
    // Done for a hidden window too, so that it has the right size when shown.
    Term_resize(td.cols, td.rows);
    if (!td.pane) return;
    size_pane(td);
    repaint(td);

    // SDL has raised the window.
    gather_sub_windows();
}

bool term_force_font(term_data& td, std::string_view name) {
    auto font = load_font(name);
    if (!font) return false;
    td.font = std::move(font);
    // create_terminal picks the first font before term_init has run, when there is no terminal to
    // resize yet.
    if (td.t.active_flag) term_window_resize(td);
    return true;
}

void show_window(term_data& td) {
    if (td.pane) return;
    create_pane(td);
    size_pane(td);
    if (td.is_main()) {
        SDL_ShowWindow(td.pane->handle());
    } else {
        show_without_focus(td.pane->handle());
    }
    td.t.mapped_flag = true;
    repaint(td);
}

void hide_window(term_data& td) {
    // The position is asked of the window, so this has to come before the pane goes.
    note_position(td);
    td.pane.reset();
    td.t.mapped_flag = false;
}

// Needs the main window's pane as soon as any sub-window is open.
void gather_sub_windows() {
    for (term_data& td : sub_windows()) {
        if (td.pane) place_behind(td.pane->handle(), main_window().pane->handle());
    }
}

void repaint(term_data& td) {
    td.pane->renew_picture();
    const ActiveTerm active(&td.t);
    Term_redraw();
}

void note_position(term_data& td) {
    if (td.pane) td.position = td.pane->position();
}
