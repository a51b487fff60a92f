// Printing on the current terminal. Mind the order: these take the row first, and Term_ operations the column.
#pragma once

#include "core/colours.h"

#include <cstdint>
#include <string_view>

/// These erase the rest of the row, and draw colour escapes as they are.
void c_prt(uint8_t attr, std::string_view text, int row, int col);
void prt(std::string_view text, int row, int col);

/// These erase nothing, and follow colour escapes.
void c_put_str(uint8_t attr, std::string_view text, int row, int col);
void put_str(std::string_view text, int row, int col);

/// Like c_put_str, with only the first or the last `n` characters.
void c_prt_n(uint8_t attr, std::string_view text, int row, int col, int n);
void c_prt_last(uint8_t attr, std::string_view text, int row, int col, int n);

/// A white header and a coloured number, nine columns to the right of it.
void prt_num(std::string_view header, int num, int row, int col, uint8_t color);
void prt_lnum(std::string_view header, int32_t num, int row, int col, uint8_t color);

void clear_from(int row);
void move_cursor(int row, int col);
