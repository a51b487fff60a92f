// The keys that many menus have in common. Each function gives true when it has dealt with the key.
#pragma once

/// Ctrl+T.
bool screenshot_key(int key);

/// ':'.
bool chat_key(int key);

/// Ctrl+T and ':'.
bool screenshot_or_chat_key(int key);

/// '{' and '}'.
bool inscription_key(int key);

/// The keys of either key set that switch the music or all audio.
bool audio_toggle_key(int key);
