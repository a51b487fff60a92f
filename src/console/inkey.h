// Reading keys, with macros expanded. The game goes on while inkey waits: packets are handled,
// so anything that the server can change may have changed when it returns.
#pragma once

#include "term/keys.h"

// For the next inkey only.
inline bool inkey_base = false; // raw keys: nothing is expanded or swallowed
inline bool inkey_scan = false; // do not wait
inline bool inkey_flag = false; // the command prompt: command macros expand, and the cursor stays as it is

// Until their owner clears them.
inline bool inkey_msg = false;             // text is being typed, so only normal macros expand
inline bool inkey_interact_macros = false; // no macro expands

/// The next key; 0 only with inkey_scan.
int inkey();

/// For screens that mark the place of the next key themselves. It is not the command prompt: no command macro expands.
int inkey_without_cursor();

/// Discards what has been typed: at the next inkey, or now.
void flush();
void flush_now();

/// Forgets any macro or special key that was being read, and keeps the key queue.
void reset_key_parser();
