// The macro wizard's steps that compose a runespell.
#pragma once

#include "settings/macro_actions.h"

#include <optional>

/// None when the player abandons the wizard.
std::optional<ActionPart> ask_runespell();
