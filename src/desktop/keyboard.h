// Turns SDL's key and text events into the bytes of the key queue.
#pragma once

#include <SDL_keyboard.h>

#include <string>
#include <string_view>

/// The keypad acts as it does with NumLock off, whatever the desktop's NumLock says.
inline bool disable_numlock = true;

/// SDL reports a key first and then the text it types; whether that text counts depends on the key.
class Keyboard {
public:
    /// An ASCII control code, the trigger sequence of a special key, or nothing.
    std::string press(SDL_Keysym key);
    void release() { held = {}; }

    /// The characters that Latin-1 has.
    std::string type(std::string_view utf8) const;

private:
    SDL_Keysym held{};
};
