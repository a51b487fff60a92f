// What the contestants show: the same eight windows in the same places, and the same maps.
#pragma once

#include "e2e/virtual_desktop.h"

#include <cstdint>

constexpr int CELL_WID = 8, CELL_HGT = 13;
constexpr int COLUMNS = 80;
constexpr int MAIN_ROWS = 46, SUB_ROWS = 24;
constexpr int MAIN_BORDER = 2, SUB_BORDER = 1;
constexpr int WINDOW_COUNT = 8;

/// The main window on the left, the others in two columns beside it. None covers another.
constexpr Area window_area(int window) {
    constexpr int COLUMN_STEP = 650, ROW_STEP = 320, PER_COLUMN = 4;

    if (window == 0) return {0, 0, COLUMNS * CELL_WID + 2 * MAIN_BORDER, MAIN_ROWS * CELL_HGT + 2 * MAIN_BORDER};
    return {(1 + (window - 1) / PER_COLUMN) * COLUMN_STEP, (window - 1) % PER_COLUMN * ROW_STEP,
            COLUMNS * CELL_WID + 2 * SUB_BORDER, SUB_ROWS * CELL_HGT + 2 * SUB_BORDER};
}

constexpr int SCREEN_WID = 1950, SCREEN_HGT = 1280;

constexpr Area MAP_CELLS{13, 1, 66, 44};
constexpr Area MAP_PIXELS{MAIN_BORDER + MAP_CELLS.x * CELL_WID, MAIN_BORDER + MAP_CELLS.y* CELL_HGT,
                          MAP_CELLS.wid* CELL_WID, MAP_CELLS.hgt* CELL_HGT};

struct MapCell {
    char symbol;
    uint8_t colour;
};

/// Maps that follow each other differ in every cell. The colour changes every six cells.
constexpr MapCell map_cell(int map, int x, int y) {
    constexpr std::string_view symbols = "#.+%*:~<>'^&okdTZ";
    return {symbols[(map + 7 * x + 3 * y) % symbols.size()], static_cast<uint8_t>(1 + (map + x / 6 + y) % 15)};
}

/// Walks east.
constexpr char PROBE_KEY = '6';
