// The life of a terminal. Drawing is in drawing.cpp and the refresh in refresh.cpp.
#include "term/term.h"

#include <algorithm>

namespace {

void set_size(term& t, int w, int h) {
    t.wid = w;
    t.hgt = h;
    t.old.resize(w, h);
    t.scr.resize(w, h);
    // Saved images follow the size, so a restored one fits the terminal.
    for (term_win& saved : t.mem) saved.resize(w, h);
    t.mark_all_dirty();
    t.total_erase = true;
}

} // namespace

void term::mark_dirty(int y, int x1, int x2) {
    y1 = std::min(y1, y);
    y2 = std::max(y2, y);
    // Keeps one span per row: 3 to 5 joined with 10 to 12 becomes 3 to 12.
    dirty[y] = {std::min(dirty[y].x1, x1), std::max(dirty[y].x2, x2)};
}

void term::mark_all_dirty() {
    y1 = 0;
    y2 = hgt - 1;
    dirty.assign(hgt, {0, wid - 1});
}

// Resets every field, so hooks must be set after this call.
void term_init(term* t, int w, int h) {
    *t = {};
    set_size(*t, w, h);
}

void term_nuke(term* t) {
    if (t->active_flag && t->nuke_hook) t->nuke_hook(t);
    *t = {};
}

int Term_activate(term* t) {
    if (Term == t) return 1;

    // Term still points to the old terminal here, so its own hook hears of the change.
    if (Term) Term_xtra(TERM_XTRA_ACTIVATE, 0);
    // The init hook runs at the first activation, before the terminal becomes current.
    if (t && !t->active_flag) {
        if (t->init_hook) t->init_hook(t);
        t->active_flag = t->mapped_flag = true;
    }
    Term = t;
    if (Term) Term_xtra(TERM_XTRA_ACTIVATE, 1);
    return 0;
}

int Term_resize(int w, int h) {
    // Callers can tell from 0 that the size really changed.
    if (w <= 0 || h <= 0 || (w == Term->wid && h == Term->hgt)) return 1;
    set_size(*Term, w, h);
    return 0;
}

int Term_xtra(int request, int value) { return Term->xtra_hook ? Term->xtra_hook(request, value) : -1; }

int Term_user(int n) { return Term->user_hook ? Term->user_hook(n) : -1; }
