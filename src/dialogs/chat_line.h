// The line on which the player chats.
#pragma once

#include <string>

void cmd_message();

/// The player types '{' and a colour letter to change the colour.
std::string with_typed_colours(std::string text);
