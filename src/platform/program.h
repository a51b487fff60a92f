// The running program's own file, and its environment.
#pragma once

#include <string>
#include <string_view>

/// The path of the executable with `extension` in place of its own, if it has one.
std::string named_after_program(std::string_view extension);

/// Empty for a variable that is not set.
std::string environment_value(const char* name);
