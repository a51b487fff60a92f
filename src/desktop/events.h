// What the desktop tells us: keys, and what happens to the windows.
// Events are handled inside any key wait, and whichever terminal is current.
#pragma once

/// Handles all that is pending, so that no typed key is left behind.
void handle_events();

/// The descriptor that becomes readable when there is an event, or -1.
int event_descriptor();

/// Returns when there may be something to handle.
void sleep_until_event();
