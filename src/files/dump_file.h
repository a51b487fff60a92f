// What the character dump and the message logs have in common.
#pragma once

#include <string_view>

/// Writes `body` under a heading to `name` in the user directory, and records a message on how it went.
/// `kind` names the dump in both, as in "Character". False on failure.
bool write_dump(std::string_view name, std::string_view kind, std::string_view body);
