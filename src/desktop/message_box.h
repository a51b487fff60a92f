// Warnings and errors for the player. Each goes to standard error, and into a box that stays until it is dismissed.
// A request to end the program is never kept waiting by a box.
#pragma once

#include <string_view>

/// For the time before there are windows and fonts.
void show_system_box(const char* caption, std::string_view text);

/// In front of the main window. What happens to the other windows meanwhile is left pending.
void show_box(const char* caption, std::string_view text);
