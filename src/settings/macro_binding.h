// The action that the player is working on, and how it is bound to a key.
#pragma once

#include "console/macros.h"

#include <string>
#include <string_view>

/// The current action, as raw keys.
inline std::string macro__buf;

/// Reads one key press as it is, be it a whole special key, and echoes it at the cursor.
std::string get_macro_trigger();

/// The kind of macro that suits a trigger when the player does not say.
MacroKind kind_for_trigger(std::string_view trigger);

std::string_view kind_name(MacroKind kind);

/// These add a macro, unless its key may not carry one, and tell the player how it went.
void bind_current_action(std::string_view trigger, MacroKind kind);
void bind_empty_action(std::string_view trigger);
