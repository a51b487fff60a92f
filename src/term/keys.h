// Key codes, and the queue in which each terminal's keys wait. A key is a byte, 1..255.
#pragma once

#include <string>
#include <string_view>

/// The key typed with Ctrl held.
constexpr int ctrl(int key) { return key & 0x1F; }

enum : int {
    KEY_LINES_ARRIVED = 1, // no real key: the page that the browser waits for has come
    KEY_BACKSPACE = 8,
    KEY_SCREENSHOT = ctrl('T'),
    KEY_QUIT = ctrl('X'),
    ESCAPE = 27,
    KEY_TRIGGER_TOGGLE = 0x1C, // brackets keys that are not expanded
    KEY_MACRO_END = 0x1D,      // follows the action of an expanded macro
    KEY_IGNORED = 0x1E,
    KEY_TRIGGER_BEGIN = 0x1F, // starts a special key: modifier letters, 'x', the scan code in hex, and '\r'
    MACRO_WAIT = '`',         // in a macro's action, followed by two digits: a pause in tenths of a second
    KEY_DELETE = 127,
};

constexpr bool is_enter(int key) { return key == '\r' || key == '\n'; }

/// The keys that leave most full-screen menus.
constexpr bool is_leave_key(int key) { return key == ESCAPE || key == KEY_QUIT; }

/// While set, every key that is taken from a queue is added to recorded_macro.
inline bool recording_macro = false;
inline std::string recorded_macro;

/// Stands in for the whole key reader when it is set.
inline int (*Term_inkey_hook)(bool wait, bool take) = nullptr;

/// Adds a key behind the waiting ones; the byte 0 is refused with -1.
int Term_keypress(int key);

/// These put keys in front of the waiting ones.
int Term_key_push(int key);
int Term_key_push_buf(std::string_view keys);

/// The next key, or 0 when there is none and `wait` is not set. Without `take` the key stays in the queue.
int Term_inkey(bool wait, bool take);

/// Discards everything that has been typed.
int Term_flush();
