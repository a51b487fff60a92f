// What the command line and the INI file decided for this run.
#pragma once

#include <string>

/// From -P; empty when the environment or the default names the library.
inline std::string library_path;

/// A meta server to try before the default one.
inline std::string meta_address;

inline bool auto_reincarnation = false;
inline bool skip_motd = false;
inline bool no_lua_updates = false;
inline bool noweather_mode = false;

/// For a front end that draws pictures in place of symbols, which has pref files of its own.
inline bool use_graphics = false;

// Shown once, on the first run.
inline bool sound_hint = false;
inline bool bigmap_hint = false;

enum SaveChat { SAVE_CHAT_ASK, SAVE_CHAT_LINES, SAVE_CHAT_ALL };

/// Which log is written at the end.
inline SaveChat save_chat = SAVE_CHAT_ASK;
