// The menu of the skills that the player can activate.
#pragma once

#include <optional>

/// The chosen skill.
std::optional<int> do_cmd_activate_skill_aux();
