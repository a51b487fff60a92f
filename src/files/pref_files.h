// The language of pref files: macros, keymaps, options, window flags, colours and symbols.
#pragma once

#include <string_view>

/// Applies a file of the user directory; false when it cannot be opened, or would include itself.
bool process_pref_file(std::string_view name);

/// Applies one line; false for a bad one.
bool process_pref_file_aux(std::string_view line);
