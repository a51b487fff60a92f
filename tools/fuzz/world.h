// Plays the server, the player and the clock: whenever the client waits, the next step happens.
// It stands in for the platform's clock, sockets and child processes, so nothing is reached and no time is spent.
#pragma once

#include "fuzz/steps.h"

#include <functional>

namespace world {

/// After the last step the server hangs up. `other_step` gets the kinds that are the fuzzer's own.
void play(const Steps& steps, std::function<void(const Step&)> other_step);

int handle_terminal_request(int request, int value);

/// Called when the client waits although nothing is left to happen. It does not return.
inline void (*at_the_end)() = nullptr;

} // namespace world
