// Writes the message history as plain text.
#pragma once

#include "model/messages.h"

#include <span>
#include <string>
#include <string_view>

/// The length of the run of repeats that begins with message `newest`.
int count_copies(std::span<const RecalledMessage> messages, size_t newest);

/// What follows a message that stands for several; empty for a single one.
std::string repeat_mark(int copies);

/// The newest `lines` messages, the oldest first.
std::string dump_messages_aux(int lines, MessageSelection selection, bool ignore_color);

/// Writes `name` in the user directory and tells the player how it went; false on failure.
bool dump_messages(std::string_view name, int lines, MessageSelection selection);
