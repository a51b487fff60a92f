// The file transfers that are running, in both directions.
#pragma once

#include <string_view>

/// Offers a file of the library to the server, which takes it if its own differs; false when the name is refused.
bool remote_update(std::string_view name);

/// Moves each upload on by at most one block.
void do_xfers();
