// How keys are written in pref files and editors: \e for ESC, \r for Enter, ^A for Ctrl+A and so on.
#pragma once

#include <string>
#include <string_view>

std::string text_to_ascii(std::string_view notation);
std::string ascii_to_text(std::string_view keys);
