// The rows of the character sheet's grid: which flag or bonus each one shows, and how.
#pragma once

#include "model/bonuses.h"
#include "view/grades.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

constexpr int GRID_PANEL_ROWS = 19;

/// One bit of boni_col::cb; the default is never set.
struct GridFlag {
    uint8_t byte = 0;
    uint8_t mask = 0;

    bool is_set_in(const boni_col& boni) const { return boni.cb[byte] & mask; }
};

/// A row's label starts out dark, and each symbol in the row may change its colour.
using Relabel = uint8_t (*)(uint8_t attr);

struct FlagMark {
    GridFlag flag;
    char symbol;
    uint8_t attr;
    Relabel relabel;
    std::optional<GridFlag> together_with;
};

struct FlagRow {
    std::string_view label;
    std::vector<FlagMark> marks; // a later one covers an earlier one
};

/// A bonus shows as its last digit, and its colour tells the tens and the sign.
struct BonusStyle {
    std::span<const Grade> colours;
    int star_above;
    Relabel relabel;
    char symbol_for_zero = 0;
};

struct BonusRow {
    std::string_view label;
    int8_t boni_col::*bonus;
    BonusStyle style;
    GridFlag special;
    BonusStyle special_style;
};

extern const std::array<FlagRow, GRID_PANEL_ROWS> RESISTANCE_ROWS;
extern const std::array<FlagRow, GRID_PANEL_ROWS> ABILITY_ROWS;
extern const std::array<BonusRow, GRID_PANEL_ROWS> BONUS_ROWS;
extern const std::array<FlagRow, GRID_PANEL_ROWS> SLAY_ROWS;
