/*
 * Translates SDL's key events into bytes for the game. press remembers the key and answers for
 * special keys and control codes; printable characters come later through type, which consults the
 * remembered key to decide whether they count. Both ask is_keypad_without_numlock, so that a
 * keypad key does not move and type a digit as well.
 */
#include "desktop/keyboard.h"

#include "core/text.h"
#include "term/keys.h"

#include <algorithm>
#include <cstdint>

namespace {

struct SpecialKey {
    uint8_t scan_code; // the PC keyboard's, so that macro files work on every machine
    SDL_Keycode key;
    SDL_Keycode keypad_twin = SDLK_UNKNOWN;
};

// clang-format off
constexpr SpecialKey SPECIAL_KEYS[]{
    {0x3B, SDLK_F1}, {0x3C, SDLK_F2},  {0x3D, SDLK_F3},  {0x3E, SDLK_F4},
    {0x3F, SDLK_F5}, {0x40, SDLK_F6},  {0x41, SDLK_F7},  {0x42, SDLK_F8},
    {0x43, SDLK_F9}, {0x44, SDLK_F10}, {0x57, SDLK_F11}, {0x58, SDLK_F12},
    {0x47, SDLK_HOME, SDLK_KP_7},   {0x48, SDLK_UP, SDLK_KP_8},   {0x49, SDLK_PAGEUP, SDLK_KP_9},
    {0x4B, SDLK_LEFT, SDLK_KP_4},                                 {0x4D, SDLK_RIGHT, SDLK_KP_6},
    {0x4F, SDLK_END, SDLK_KP_1},    {0x50, SDLK_DOWN, SDLK_KP_2}, {0x51, SDLK_PAGEDOWN, SDLK_KP_3},
    {0x52, SDLK_INSERT, SDLK_KP_0},                               {0x53, SDLK_DELETE, SDLK_KP_PERIOD},
};
// clang-format on

bool is_keypad_without_numlock(SDL_Keysym key) {
    const bool types_digits = !disable_numlock && (key.mod & KMOD_NUM) && !(key.mod & KMOD_SHIFT);
    // SDL numbers the keypad 1 to 9, then 0, then the period, so this range holds just those keys.
    // Enter lies outside it and is left to control_code.
    return key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_PERIOD && !types_digits;
}

const SpecialKey* find_special(SDL_Keysym key) {
    // The table is searched by one column only. The function keys' SDLK_UNKNOWN twin is never
    // matched, as the keypad range excludes it.
    const auto column = is_keypad_without_numlock(key) ? &SpecialKey::keypad_twin : &SpecialKey::key;
    const auto found = std::ranges::find(SPECIAL_KEYS, key.sym, column);
    return found == std::end(SPECIAL_KEYS) ? nullptr : found;
}

// The modifiers come in a fixed order, so one combination has one spelling: Ctrl+Shift+Up gives
// the opening byte, then "CSx48" and a carriage return.
std::string trigger_sequence(uint8_t scan_code, uint16_t modifiers) {
    std::string sequence(1, KEY_TRIGGER_BEGIN);
    if (modifiers & KMOD_CTRL) sequence += 'C';
    if (modifiers & KMOD_SHIFT) sequence += 'S';
    if (modifiers & KMOD_ALT) sequence += 'A';
    return sequence + 'x' + hexify(scan_code / 16) + hexify(scan_code) + '\r';
}

/// 0 for a key that has none.
int control_code(SDL_Keysym key) {
    // Covers both Alt keys and comes first, so even Alt+Return yields no code.
    if (key.mod & KMOD_ALT) return 0;
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return '\r';
    case SDLK_TAB: return '\t';
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_ESCAPE: return ESCAPE;
    }

    if (!(key.mod & KMOD_CTRL)) return 0;
    if (is_lower(key.sym) || (key.sym >= '[' && key.sym <= ']')) return ctrl(key.sym);

    // On a layout without Latin letters, the key's place decides.
    const bool foreign_letter = key.sym > 0xFF && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // Counts from the place of A: the key at the place of C lies two further on and gives Ctrl-C.
    return foreign_letter ? ctrl('A') + key.scancode - SDL_SCANCODE_A : 0;
}

std::string latin1(std::string_view utf8) {
    std::string text;
    for (size_t i = 0; i < utf8.size(); i++) {
        const uint8_t lead = utf8[i];
        if (lead < 0x80) {
            text += utf8[i];
        } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
            // Bytes C3 A9 give E9: the shift leaves C0 in the low byte, and the second byte adds
            // 29. The loop then passes over that second byte, as it does over every byte of a
            // longer sequence, so characters outside Latin-1 vanish.
            text += static_cast<char>(lead << 6 | (utf8[i + 1] & 0x3F));
        }
    }
    return text;
}

/// To SDL, AltGr is the right Alt key. It shows itself by typing something that the key alone would not.
bool typed_with_altgr(SDL_Keysym key, uint8_t typed) {
    // key.sym ignores Shift, so a shifted character would differ from it anyway; only one beyond
    // ASCII is proof here.
    if (key.mod & KMOD_SHIFT) return typed >= 0x80;
    return to_lower(typed) != key.sym;
}

} // namespace

std::string Keyboard::press(SDL_Keysym key) {
    // Stored before any return, because type judges the text that follows by it.
    held = key;
    if (const SpecialKey* special = find_special(key)) return trigger_sequence(special->scan_code, key.mod);
    const int code = control_code(key);
    return code ? std::string(1, static_cast<char>(code)) : "";
}

std::string Keyboard::type(std::string_view utf8) const {
    if (is_keypad_without_numlock(held) || (held.mod & (KMOD_CTRL | KMOD_LALT))) return "";
    const std::string text = latin1(utf8);
    // Right Alt with Q typing "q" is plain Alt and gives nothing; typing "@" it is AltGr and the
    // text counts.
    return (held.mod & KMOD_RALT) && !typed_with_altgr(held, text[0]) ? "" : text;
}
