// Writes the macros and the options as pref files in the user directory.
#pragma once

#include <string_view>

// These give false when the file could not be written.
bool macro_dump(std::string_view name);
bool options_dump(std::string_view name);
