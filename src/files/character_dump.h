// Writes all about the character as plain text.
#pragma once

#include <string_view>

/// Writes `name` in the user directory and tells the player how it went; false on failure.
bool file_character(std::string_view name);
