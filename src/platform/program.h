// The running program's own file.
#pragma once

#include <string>
#include <string_view>

/// The path of the executable with `extension` in place of its own, if it has one.
std::string named_after_program(std::string_view extension);
