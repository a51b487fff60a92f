// The first words with a game server: who we are, which version it is, and whether it will have us.
#pragma once

#include <string_view>

/// Connects to server_name and leaves the connection ready for the handshake; quits on any failure.
void contact_server(std::string_view local_host);
