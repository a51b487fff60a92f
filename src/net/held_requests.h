// Asking the player something while the server's requests wait.
#pragma once

#include "core/scoped_value.h"
#include "net/dispatch.h"

/// Runs `ask` with `busy` set, and then replays the requests that came meanwhile.
/// The flag is cleared first, or they would be held back again.
auto holding_back_requests(bool& busy, auto ask) {
    const auto answer = [&] {
        const ScopedValue asking(busy, true);
        return ask();
    }();
    Flush_queue();
    return answer;
}
