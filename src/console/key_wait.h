// What goes on while the program waits for a key.
#pragma once

#include <variant>

/// The work of higher floors; filled at start-up.
struct KeyWaitDuties {
    void (*each_frame)() = [] {};
    void (*redraw)() = [] {};
};

inline KeyWaitDuties key_wait_duties;

/// Set before an inkey: the wait ends with KEY_LINES_ARRIVED when a handler clears it.
inline bool inkey_max_line = false;

inline bool request_pending = false; // a question from the server is being asked
inline bool request_abort = false;   // the server has withdrawn it, which counts as ESC

/// What the server can end a wait for a key with.
enum class WaitEnd { lines_arrived, withdrawn };

/// Serves the connection until a key is typed, the awaited lines arrive, or the server withdraws its question or
/// closes the store.
std::variant<int, WaitEnd> wait_for_key();

/// Clears inkey_max_line, unless it is meant for a wait further out.
void stop_awaiting_lines();

/// Serves the connection until a key is typed, whatever the server says.
int wait_for_typed_key();

/// A macro's pause. ESC ends it and discards the rest of the macro; other keys are kept for afterwards.
void sync_sleep(int milliseconds);
