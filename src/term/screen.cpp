/*
 * Resizes an image by copying the shared top-left part into a zeroed grid.
 */
#include "term/screen.h"

#include "core/text.h"

#include <algorithm>
#include <utility>

void term_win::resize(int new_wid, int new_hgt) {
    std::vector<Cell> resized(new_wid * new_hgt);
    for (int y = 0; y < std::min(hgt, new_hgt); y++) {
        std::ranges::copy(row(y).first(std::min(wid, new_wid)), resized.begin() + y * new_wid);
    }

    cells = std::move(resized);
    // Changed only after the copy, because row() uses the old width.
    wid = new_wid;
    hgt = new_hgt;
    if (!contains(cx, cy)) cu = true;
}
