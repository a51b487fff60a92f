// Finding out which game server to play on. Each way leaves it in server_name and cfg_game_port.
#pragma once

#include <string_view>

/// From a host with an optional ":port".
void set_server_address(std::string_view address);

/// From the meta server's list, or failing that from the player; false when the player gives up.
bool get_server_name();
