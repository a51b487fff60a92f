// The map view: its place on the main screen, and its cells as the server last drew them.
#pragma once

#include <array>
#include <cstdint>

// The sidebar lies left of the view, the top line above it and the status line below.
constexpr int MAP_LEFT = 13;
constexpr int MAP_TOP = 1;
constexpr int MAP_WIDTH = 66;
constexpr int MAP_HEIGHT = 22;
constexpr int BIG_MAP_HEIGHT = 44;

/// The sidebar's rows begin below the top line and end with this one, which tells the sector.
constexpr int SIDEBAR_LAST_ROW = 21;

// What the main window has besides the view.
constexpr int MAP_MARGIN_COLUMNS = 14;
constexpr int MAP_MARGIN_ROWS = 2;

constexpr int SCREEN_WIDTH = MAP_WIDTH + MAP_MARGIN_COLUMNS;
constexpr int LAST_COLUMN = SCREEN_WIDTH - 1;

constexpr int screen_wid = MAP_WIDTH;

/// MAP_HEIGHT or BIG_MAP_HEIGHT.
inline int screen_hgt = MAP_HEIGHT;

inline int status_row() { return screen_hgt + 1; }

/// Whether a position, counted from the view's corner, lies in it.
inline bool in_map_view(int64_t x, int64_t y) { return x >= 0 && x < screen_wid && y >= 0 && y < screen_hgt; }

// Indexed [x][y] from the view's corner; weather restores the cells that it covered from here.
inline std::array<std::array<uint8_t, BIG_MAP_HEIGHT>, MAP_WIDTH> panel_map_a;
inline std::array<std::array<char, BIG_MAP_HEIGHT>, MAP_WIDTH> panel_map_c;

/// The highest map row received so far.
inline int last_line_info = 0;

// The cell that blinks on the level map; minimap_posx is -1 when there is none.
inline int minimap_posx = -1;
inline int minimap_posy = 0;
inline uint8_t minimap_attr = 0;
inline char minimap_char = 0;
