// The guard of a menu that covers the main screen.
#pragma once

#include "net/dispatch.h"
#include "term/saved_screens.h"

#include <exception>
#include <optional>

/// Saves the screen; at the end of the scope it brings it back and replays the requests held back meanwhile.
/// Declare it before the menu's other guards, so that they are undone when the replayed requests prompt.
class [[nodiscard]] MenuScreen {
public:
    MenuScreen() { saved.emplace(); }
    ~MenuScreen() noexcept(false) {
        saved.reset();
        if (!std::uncaught_exceptions()) Flush_queue();
    }

private:
    std::optional<SavedScreen> saved;
};
