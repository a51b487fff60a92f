/*
 * Wraps the Term_ drawing calls for callers that give the row first. c_prt() and prt() erase
 * before they write, while the other text functions end in c_put_str(), which only writes.
 */
#include "console/print.h"

#include "core/format.h"
#include "term/term.h"

#include <algorithm>
#include <string>

namespace {

void print_headed(std::string_view header, std::string_view value, int row, int col, uint8_t color) {
    put_str(header, row, col);
    c_put_str(color, value, row, col + header.size());
}

} // namespace

void c_prt(uint8_t attr, std::string_view text, int row, int col) {
    // Term_addstr() takes no position: the text goes where the erase has left the cursor, and only
    // if the erase gave 0.
    if (Term_erase(col, row) == 0) Term_addstr(-1, attr, text);
}

void prt(std::string_view text, int row, int col) { c_prt(TERM_WHITE, text, row, col); }

void c_put_str(uint8_t attr, std::string_view text, int row, int col) { Term_putstr(col, row, -1, attr, text); }

void put_str(std::string_view text, int row, int col) { c_put_str(TERM_WHITE, text, row, col); }

void c_prt_n(uint8_t attr, std::string_view text, int row, int col, int n) {
    c_put_str(attr, text.substr(0, n), row, col);
}

void c_prt_last(uint8_t attr, std::string_view text, int row, int col, int n) {
    // Of 12 characters with n = 5 the first 7 are skipped; a text shorter than n is drawn whole.
    c_put_str(attr, text.substr(text.size() - std::min<size_t>(n, text.size())), row, col);
}

void prt_num(std::string_view header, int num, int row, int col, uint8_t color) {
    // Three blanks and six columns make the nine that prt_lnum() uses.
    print_headed(std::string(header) + "   ", format("%6d", num), row, col, color);
}

void prt_lnum(std::string_view header, int32_t num, int row, int col, uint8_t color) {
    print_headed(header, format("%9d", num), row, col, color);
}

void clear_from(int row) {
    for (int y = row; y < Term->hgt; y++) Term_erase(0, y);
}

void move_cursor(int row, int col) { Term_gotoxy(col, row); }
