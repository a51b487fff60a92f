// The spells of the realm books, which the server sends as ready-made lines, and how stats bear on casting.
#pragma once

#include "model/items.h"

#include <array>
#include <string>

/// An empty line ends the book.
using SpellBook = std::array<std::string, 9>;

/// By realm, then by the book's sval.
inline std::array<std::array<SpellBook, 9>, 17> spell_info;

/// The realm of a book's class; -1 for any other class.
constexpr int find_realm(int tval) {
    if (!is_realm_book(tval)) return -1;
    return tval == TV_FIRST_REALM_BOOK ? 6 : tval - TV_FIRST_REALM_BOOK - 1;
}

// By stat_ind: the lowest chance of failure, and the steps by which the chance is reduced.
constexpr std::array<int, 38> adj_mag_fail{99, 99, 99, 99, 99, 50, 30, 20, 15, 12, 11, 10, 9, 8, 7, 6, 6, 5, 5,
                                           5,  4,  4,  4,  4,  3,  3,  2,  2,  2,  2,  1,  1, 1, 1, 1, 0, 0, 0};
constexpr std::array<int, 38> adj_mag_stat{0, 0, 0, 0, 0, 1, 1, 1, 1,  1,  1,  1,  2,  2,  2,  3,  3,  3,  3,
                                           3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

/// In percent; no spell is hopeless.
constexpr int MAX_FAILURE = 95;

/// What being stunned adds to the chance of failure.
constexpr int stun_penalty(int stun) { return stun > 50 ? 25 : stun ? 15 : 0; }
