// The plain full-screen menu: a title, one entry to a row, and one key to choose with.
#pragma once

#include "core/colours.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

struct MenuEntry {
    std::string_view keys; // the first is the one that is shown
    std::string_view label;
    std::function<void()> action;
    bool set_apart = false; // by an empty row above it
    uint8_t attr = TERM_WHITE;
};

enum class QuitKey { rings, is_ignored, leaves };

struct KeyMenu {
    std::string_view title;
    uint8_t title_attr = TERM_WHITE;
    std::optional<int> prompt_row;
    QuitKey quit_key = QuitKey::rings;
    std::vector<MenuEntry> entries;
};

/// Draws the menu over the screen, which the caller has saved, and runs the entry that the player chooses.
/// False when the player leaves instead.
bool run_one_entry(const KeyMenu& menu);

/// Runs entries until the player leaves.
void run_menu(const KeyMenu& menu);
