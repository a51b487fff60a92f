/*
 * Moves images between the current terminal's scr and its stack mem, where screen_icky counts the
 * places in use. Each guard class undoes in its destructor what its constructor did, so guards
 * must end in reverse order with the same terminal current.
 */
#include "term/saved_screens.h"

#include <utility>

namespace {

/// How many screens were saved when the main screen was brought up from beneath them; 0 while it is not.
int raised_at_depth = 0;

int displaced_screens = 0;

} // namespace

int Term_save() {
    // On a full stack nothing is saved, so SavedScreen frees a place first.
    if (screen_icky < MAX_SAVED_SCREENS) Term->mem[screen_icky++] = Term->scr;
    return 0;
}

int Term_load() {
    Term_restore();
    if (screen_icky > 0) screen_icky--;
    return 0;
}

int Term_restore() {
    if (screen_icky == 0) return 0;
    Term->scr = Term->mem[screen_icky - 1];
    Term->mark_all_dirty();
    return 0;
}

int Term_switch(int screen) {
    if (screen < 0 || screen >= MAX_SAVED_SCREENS || screen > screen_icky) return 1;
    std::swap(Term->scr, Term->mem[screen]);
    return 0;
}

const term_win& main_screen() {
    const term& main = *cav_term[0];
    // If the main screen was raised at depth 2, it is in scr until a further save puts it in
    // mem[2]. When not raised, it lies in mem[0] under the menus.
    return screen_icky > raised_at_depth ? main.mem[raised_at_depth] : main.scr;
}

int screen_depth() { return screen_icky + displaced_screens; }

SavedScreen::SavedScreen() {
    if (screen_icky == MAX_SAVED_SCREENS) {
        displaced = Term->mem[--screen_icky];
        displaced_screens++;
    }
    Term_save();
}

SavedScreen::~SavedScreen() {
    Term_load();
    if (!displaced) return;

    displaced->resize(Term->wid, Term->hgt); // the window may have been resized meanwhile
    Term->mem[screen_icky++] = std::move(*displaced);
    displaced_screens--;
}

OnScreenAtDepth::OnScreenAtDepth(int depth) {
    // With a displaced or raised screen, places in mem no longer match depths.
    if (depth < 0 || depth >= screen_icky || displaced_screens || raised_at_depth) return;
    Term_switch(depth);
    switched_with = depth;
}

OnScreenAtDepth::~OnScreenAtDepth() {
    if (switched_with >= 0) Term_switch(switched_with);
}

BeneathMenu::BeneathMenu(bool wanted) : switched(wanted && screen_icky && !raised_at_depth) {
    if (!switched) return;
    Term_switch(0);
    // Non-zero here, since switched requires a saved screen, so an inner BeneathMenu does nothing.
    raised_at_depth = screen_icky;
}

BeneathMenu::~BeneathMenu() {
    if (!switched) return;
    Term_switch(0);
    raised_at_depth = 0;
}
