// The script directory: the only place on the disk that scripts can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> read_script(std::string_view name);

/// Shows each line of a script as a message.
void cat_script(std::string_view name);
