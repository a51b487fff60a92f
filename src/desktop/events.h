// What the desktop tells us: keys, and what happens to the windows.
// Events are handled inside any key wait, and whichever terminal is current.
#pragma once

/// Handles all that is pending, so that no typed key is left behind.
void handle_events();

/// The same, after sleeping until there may be something to handle.
void wait_for_events();
