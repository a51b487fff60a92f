// Choosing a direction or a target.
#pragma once

#include <optional>

/// What Send_target and Send_look carry besides a direction.
enum {
    TARGET_CODE_START = 0,
    TARGET_CODE_SELECT = 5,
    TARGET_CODE_POSITION = 128, // alone it switches the position mode; added to a direction it moves the position
    TARGET_CODE_SELECT_POSITION = 133,
};

/// A direction, or a code for the target; none when the player cancels.
std::optional<int> get_dir();

/// Lets the player pick a target; false when none was picked.
bool cmd_target();
