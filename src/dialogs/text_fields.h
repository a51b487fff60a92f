// Questions that several screens ask in the same way.
#pragma once

#include "core/colours.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Like get_string, on a row of the screen that is shown.
std::optional<std::string> ask_on_row(int row, std::string_view prompt, int len, std::string_view initial = "",
                                      uint8_t prompt_attr = TERM_WHITE);

constexpr int LINE_NUMBER_FIELD = 10;

/// Asks on the status row which of `lines` lines to go to; the answer may lie outside them.
std::optional<int> ask_line_number(int lines, int len, std::string_view initial = "0");

/// None when the player cancels, or gives a name that is empty or begins with a blank.
std::optional<std::string> ask_file_name(std::string_view prompt, std::string_view suggestion);

/// Shows `title` on `row`, and below it offers the character's name with `extension`. None when nothing is entered.
std::optional<std::string> ask_settings_file(std::string_view title, int row, uint8_t prompt_attr,
                                             std::string_view extension);

/// 0 when the player cancels.
int32_t ask_gold();
