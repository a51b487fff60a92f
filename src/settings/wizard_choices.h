// The game actions that the macro wizard knows, and what it asks about each.
#pragma once

#include "settings/macro_actions.h"

#include <optional>

// These give none when the player abandons the wizard.
std::optional<char> ask_choice();
std::optional<ActionPart> ask_details(char choice);
