// Asks which of the player's files to load or save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Shows `title` on `row`, and below it offers the character's name with `extension`. None when nothing is entered.
std::optional<std::string> ask_file_name(std::string_view title, int row, uint8_t prompt_attr,
                                         std::string_view extension);
