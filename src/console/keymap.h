// The two key sets, which turn a key at the command prompt into a command and a direction.
#pragma once

#include <array>
#include <cstdint>

struct KeyBinding {
    int command;
    int dir = 0;
};

KeyBinding original_commands(int key);
KeyBinding roguelike_commands(int key);

/// One entry for each ASCII code.
constexpr int KEYMAP_KEYS = 128;

inline std::array<uint8_t, KEYMAP_KEYS> keymap_cmds;
inline std::array<uint8_t, KEYMAP_KEYS> keymap_dirs; // 1..9, or 0 for a key that is no direction

/// Rebuilds both from the key set that the options choose, and the keys that the player's pref files have set.
void keymap_init();

/// A key of the player's own, which holds for the rest of the run whichever key set the options choose.
void keymap_set(int key, KeyBinding binding);

/// The keymaps know only ASCII, and ignore the high bit of a key.
constexpr int KEYMAP_MASK = 0x7F;

inline int key_command(int key) { return keymap_cmds[key & KEYMAP_MASK]; }
inline int key_direction(int key) { return keymap_dirs[key & KEYMAP_MASK]; }

// The command that is being run.
inline int command_cmd = 0;
inline int command_dir = 0;
