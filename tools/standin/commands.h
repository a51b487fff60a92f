// Every packet that a client can send: its layout, and what the stand-in does about it.
#pragma once

#include "standin/game.h"

struct Command {
    Code code;
    std::string_view name;
    std::string_view layout;
    void (*act)(Game&, const Fields&) = nullptr;
};

/// Reads the code of the next packet. The quit code and unknown codes end the connection.
const Command& read_command(Link& link);

/// Shows the world and then answers commands until the client hangs up.
[[noreturn]] void play(Game& game);

void decline(Game& game, std::string_view what);
