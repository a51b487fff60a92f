// The two requests that the server must grant: the proof of the account, which opens the handshake,
// and the request to play, which ends it.
#pragma once

#include <string_view>

/// Proves the account; -1, after a warning, when that fails.
int Net_verify(std::string_view real, std::string_view account, std::string_view password);

/// Asks to play as `character`, and dispatches what follows the consent; -1 when that ends the connection.
/// Quits when the server does not consent.
int Net_start();
