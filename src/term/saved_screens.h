// The stack of screens that lie beneath open menus.
#pragma once

#include "term/term.h"

#include <optional>

/// How many screens are saved; non-zero while a menu covers the main screen.
inline int screen_icky = 0;

/// A prompt owns the top line, so messages are not drawn there.
inline bool topline_icky = false;

int Term_save();
int Term_load();

/// Brings back the last saved screen and keeps it saved.
int Term_restore();

/// Exchanges the terminal's image with a saved one.
int Term_switch(int screen);

/// The map and sidebar, whether or not a menu covers them.
const term_win& main_screen();

/// How many screens lie beneath the one on view. Unlike screen_icky, it counts on when the stack is full.
int screen_depth();

/// Saves the screen and brings it back, at any depth: a server can open more screens than the stack has places.
/// Menus that replay held-back requests afterwards use MenuScreen.
class [[nodiscard]] SavedScreen {
public:
    SavedScreen();
    SavedScreen(const SavedScreen&) = delete;
    ~SavedScreen();

private:
    std::optional<term_win> displaced; // what lay on top of a full stack, and has lent its place
};

/// While it lives, drawing goes to the screen that was on view when `depth` screens lay beneath it, even when menus
/// have covered it since, so that it shows as drawn when they close. When that screen is on view, or has lent its
/// place on a full stack, drawing goes where it always does.
class [[nodiscard]] OnScreenAtDepth {
public:
    explicit OnScreenAtDepth(int depth);
    OnScreenAtDepth(const OnScreenAtDepth&) = delete;
    ~OnScreenAtDepth();

private:
    int switched_with = -1;
};

/// While it lives, drawing goes to the main screen even when a menu covers it. One inside another is harmless.
class [[nodiscard]] BeneathMenu {
public:
    explicit BeneathMenu(bool wanted = true);
    BeneathMenu(const BeneathMenu&) = delete;
    ~BeneathMenu();

private:
    bool switched;
};
