// The way from the start of the program into the game.
#pragma once

#include <string_view>

/// Finds a server, logs in and plays. `server` is a host with an optional ":port", or empty for the server list;
/// `skip` when the account's name and password are known already.
[[noreturn]] void client_init(std::string_view server, bool skip);
