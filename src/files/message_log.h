// Writes the message history as plain text.
#pragma once

#include "model/messages.h"

#include <string>
#include <string_view>

/// The newest `lines` messages, the oldest first.
std::string dump_messages_aux(int lines, MessageSelection selection, bool ignore_color);

/// Writes `name` in the user directory and tells the player how it went; false on failure.
bool dump_messages(std::string_view name, int lines, MessageSelection selection);
