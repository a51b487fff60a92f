// The record that pairs a terminal with its font and its place on the desktop.
#pragma once

#include "desktop/font.h"
#include "desktop/pane.h"
#include "model/map.h"
#include "model/windows.h"
#include "term/term.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

constexpr int MAX_COLUMNS = SCREEN_WIDTH;
constexpr int MAX_ROWS = BIG_MAP_HEIGHT + MAP_MARGIN_ROWS;
constexpr int NORMAL_ROWS = MAP_HEIGHT + MAP_MARGIN_ROWS;

struct term_data {
    int number() const;
    bool is_main() const { return number() == 0; }

    /// Pixels between the cells and each edge of the window.
    int border() const { return is_main() ? 2 : 1; }

    /// The pixels of `n` cells of a row.
    SDL_Rect cell_area(int x, int y, int n = 1) const;

    // Between the size of a window and the cells that it holds.
    Size pixels_for(Size cells) const;
    Size cells_in(Size pixels) const;

    term t;

    // As configured. Dragging a sub-window's edge changes its terminal but not these.
    int cols = MAX_COLUMNS;
    int rows = NORMAL_ROWS;

    Position position{0, 0};
    bool visible = true; // the player's wish, which holds while the main window is minimised
    bool closed = false; // by the player, until the next start; `visible` is what that start goes by

    std::string font_want;
    std::shared_ptr<const Font> font;

    std::unique_ptr<Pane> pane; // null while the window is hidden, which therefore costs nothing
};

inline std::array<term_data, TERM_COUNT> data;

inline term_data& main_window() { return data[0]; }
inline std::span<term_data> sub_windows() { return std::span(data).subspan(1); }

inline bool main_window_minimised = false;

/// Null for an event of no terminal's window.
term_data* target_of(const SDL_Event& event);

/// Brings cols and rows within their limits, and gives the size in pixels that they need.
Size term_getsize(term_data& td);

/// Gives the terminal and its window the configured size.
void term_window_resize(term_data& td);

/// False when there is no such font; the window then keeps the one it has.
bool term_force_font(term_data& td, std::string_view name);

void show_window(term_data& td);
void hide_window(term_data& td);

/// Puts them directly behind the main window.
void gather_sub_windows();

/// Draws the whole terminal again, on a picture of the window's present size.
void repaint(term_data& td);

/// Records where the player has moved the window.
void note_position(term_data& td);
