// The game actions that the macro wizard knows, and what it asks about each.
#pragma once

#include "settings/macro_actions.h"

#include <functional>
#include <optional>

struct Choice {
    char key;
    std::function<std::optional<ActionPart>()> ask_details; // gives none when the player abandons the wizard
};

/// Null when the player abandons the wizard.
const Choice* ask_choice();
