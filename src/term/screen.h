// One image of a terminal: a grid of cells and a cursor.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct Cell {
    uint8_t attr = 0;
    char ch = 0;

    bool operator==(const Cell&) const = default;
};

struct term_win {
    term_win() = default;
    term_win(int wid, int hgt) : wid(wid), hgt(hgt), cells(wid * hgt) {}

    bool contains(int x, int y) const { return x >= 0 && x < wid && y >= 0 && y < hgt; }
    Cell& at(int x, int y) { return cells[y * wid + x]; }
    const Cell& at(int x, int y) const { return cells[y * wid + x]; }
    std::span<const Cell> row(int y) const { return std::span(cells).subspan(y * wid, wid); }

    /// Keeps the cells that the old and the new size share.
    void resize(int new_wid, int new_hgt);

    int wid = 0;
    int hgt = 0;
    std::vector<Cell> cells;

    int cx = 0;
    int cy = 0;
    bool cu = false; // the cursor is unusable: it has run off the image
    bool cv = false; // the cursor is visible
};
