// Passes the cells that differ from what is shown to the front end, in runs of one colour.
#include "term/flicker.h"
#include "term/term.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

constexpr int PICTURE_BIT = 0x80;

void fill_empty_hooks() {
    if (!Term->curs_hook) Term->curs_hook = [](int, int) { return -1; };
    if (!Term->wipe_hook) Term->wipe_hook = [](int, int, int) { return -1; };
    if (!Term->pict_hook) Term->pict_hook = [](int, int, uint8_t, char) { return -1; };
    if (!Term->text_hook) Term->text_hook = [](int, int, uint8_t, std::string_view) { return -1; };
}

// Unless always_pict is set, both bytes need the high bit: 0x85 with 0xC1 is a picture, 0x85 with
// 0x41 is text.
bool is_picture(Cell cell) { return Term->always_pict || (Term->higher_pict && (cell.attr & cell.ch & PICTURE_BIT)); }

/// Where the front end draws runs of text, an animated colour shows as a colour freshly chosen for each drawing.
uint8_t drawn_attr(uint8_t attr) {
    const bool animates = !Term->higher_pict && !Term->always_text;
    return animates && is_animated(attr) ? flick_colour(attr) : attr;
}

void paint_run(int x, int y, uint8_t attr, std::string_view text) {
    if (attr != TERM_DARK || Term->always_text) {
        Term->text_hook(x, y, attr, text);
    } else {
        Term->wipe_hook(x, y, text.size());
    }
}

void paint_cell(int x, int y, Cell cell) {
    if (is_picture(cell)) {
        Term->pict_hook(x, y, cell.attr, cell.ch);
    } else {
        paint_run(x, y, drawn_attr(cell.attr), {&cell.ch, 1});
    }
}

// Gathers neighbouring changed cells into one call of the hook. An unchanged cell, a picture or
// another colour ends the run. If columns 3 to 5 change to "abc" in one colour, the run ends
// before 6 and is drawn at 6 - 3 = 3.
void paint_row(int y, DirtyRange range) {
    std::string run;
    uint8_t run_attr = Term->attr_blank;
    const auto end_run_before = [&](int x) {
        if (!run.empty()) paint_run(x - run.size(), y, run_attr, run);
        run.clear();
    };

    for (int x = range.x1; x <= range.x2; x++) {
        const Cell cell = Term->scr.at(x, y);
        // Records the cell as shown and compares it in one step, so a later pass does not draw it
        // again.
        if (std::exchange(Term->old.at(x, y), cell) == cell) {
            end_run_before(x);
        } else if (is_picture(cell)) {
            end_run_before(x);
            paint_cell(x, y, cell);
        } else {
            // run_attr holds the colour as drawn, so an animated cell normally starts a run of its
            // own and gets its own fresh colour.
            if (cell.attr != run_attr) {
                end_run_before(x);
                run_attr = drawn_attr(cell.attr);
            }
            run += cell.ch;
        }
    }
    end_run_before(range.x2 + 1);
}

void paint_dirty_rows() {
    // Keeps the bottom right cell from being painted.
    if (Term->icky_corner) Term->dirty.back().x2 = std::min(Term->dirty.back().x2, Term->wid - 2);

    for (int y = Term->y1; y <= Term->y2; y++) {
        // The range from wid to 0 is empty, and the min and max in mark_dirty widen it correctly
        // from there.
        paint_row(y, std::exchange(Term->dirty[y], {Term->wid, 0}));
        if (!Term->never_frosh) Term_xtra(TERM_XTRA_FROSH, y);
    }
    Term->y1 = Term->hgt;
    Term->y2 = 0;
}

bool shows_cursor(const term_win& image) { return image.cv && !image.cu; }

// A soft cursor is painted over a cell, so that cell must be drawn again when the cursor moves or
// vanishes. It comes from the old image, which still matches the display at this point.
void erase_old_cursor() {
    const term_win& old = Term->old;
    const term_win& scr = Term->scr;
    if (!Term->soft_cursor) {
        if (!shows_cursor(scr)) Term_xtra(TERM_XTRA_CURSOR, 0);
    } else if (shows_cursor(old) && (!shows_cursor(scr) || old.cx != scr.cx || old.cy != scr.cy)) {
        paint_cell(old.cx, old.cy, old.at(old.cx, old.cy));
    }
}

void erase_display() {
    Term_xtra(TERM_XTRA_CLEAR, 0);
    // The old image must match the cleared display, so that paint_row draws just the cells that
    // are not blank.
    std::ranges::fill(Term->old.cells, Term->blank());
    Term->mark_all_dirty();
    Term->total_erase = false;
}

void show_new_cursor() {
    const term_win& scr = Term->scr;
    if (Term->soft_cursor) {
        if (shows_cursor(scr)) Term->curs_hook(scr.cx, scr.cy);
    } else {
        // An unusable cursor may have cx equal to wid, so it is shown in the last column instead.
        Term->curs_hook(scr.cu ? Term->wid - 1 : scr.cx, scr.cy);
        if (shows_cursor(scr)) Term_xtra(TERM_XTRA_CURSOR, 1);
    }

    term_win& old = Term->old;
    std::tie(old.cx, old.cy, old.cu, old.cv) = std::tie(scr.cx, scr.cy, scr.cu, scr.cv);
}

} // namespace

// The order matters: the old cursor goes while the old image is still valid, a full erase marks
// the rows that are then painted, and the new cursor goes on top. An unmapped terminal keeps its
// dirty marks for later.
int Term_fresh() {
    if (!Term->mapped_flag) return 1;

    fill_empty_hooks();
    erase_old_cursor();
    if (Term->total_erase) erase_display();
    paint_dirty_rows();
    show_new_cursor();
    Term_xtra(TERM_XTRA_FRESH, 0);
    return 0;
}

int Term_redraw() {
    Term->total_erase = true;
    Term_fresh();
    return 0;
}

int Term_redraw_section(int x1, int y1, int x2, int y2) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, Term->wid - 1);
    y2 = std::min(y2, Term->hgt - 1);
    if (x1 > x2 || y1 > y2) return 1;

    for (int y = y1; y <= y2; y++) {
        // A NUL differs from whatever Term_draw and Term_addstr store, so paint_row sees these
        // cells as changed.
        for (int x = x1; x <= x2; x++) Term->old.at(x, y).ch = '\0';
        Term->mark_dirty(y, x1, x2);
    }
    Term_fresh();
    return 0;
}
