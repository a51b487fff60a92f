// The end of the game.
#pragma once

#include <string_view>

/// Shows the tombstone and the last menu; returns when the player leaves them.
void c_close_game(std::string_view reason);
