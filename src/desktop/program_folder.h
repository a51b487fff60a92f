// Finds the INI file beside the program, and makes sure that the library is there.
#pragma once

#include <string>

inline std::string ini_file;

/// Sets ini_file and the library's directories; quits when something is missing.
void init_stuff();
