/*
 * Turns SDL key presses into the bytes the game reads: Latin-1 text, control characters, or a
 * trigger made of \037, modifier letters, x, the scan code and a return. SDL reports a press and
 * its text separately; a test passes both on and compares the joined result, so a key answered
 * twice shows up.
 */
#include "desktop/keyboard.h"

#include <gtest/gtest.h>

namespace {

struct Stroke {
    SDL_Keycode key;
    int modifiers;
    std::string text; // what SDL delivers after the key
    std::string expected;
    SDL_Scancode place = SDL_SCANCODE_UNKNOWN;
};

void expect_strokes(std::initializer_list<Stroke> strokes) {
    for (const Stroke& stroke : strokes) {
        // A new Keyboard for each stroke keeps one case from influencing the next.
        Keyboard keyboard;
        std::string keys = keyboard.press({stroke.place, stroke.key, static_cast<Uint16>(stroke.modifiers)});
        if (!stroke.text.empty()) keys += keyboard.type(stroke.text);
        EXPECT_EQ(keys, stroke.expected) << SDL_GetKeyName(stroke.key) << " with modifiers " << stroke.modifiers;
    }
}

TEST(Keyboard, TextArrivesOnceAsLatin1) {
    // The euro sign is not in Latin-1 and is dropped, while the pound sign becomes 0xA3.
    expect_strokes({{'a', KMOD_NONE, "a", "a"},
                    {'a', KMOD_LSHIFT, "A", "A"},
                    {0xE4, KMOD_NONE, "ä", "\xE4"},
                    {'e', KMOD_NONE, "€£", "\xA3"}});
}

TEST(Keyboard, ControlKeysArriveAsAscii) {
    // Key 0x447 is a Cyrillic letter, so its place on the keyboard, X, decides the control
    // character: 24, or octal 030. Ctrl+1 has none, and its text is held back.
    expect_strokes({{SDLK_RETURN, KMOD_NONE, "", "\r"},
                    {SDLK_KP_ENTER, KMOD_NUM, "", "\r"},
                    {SDLK_TAB, KMOD_NONE, "", "\t"},
                    {SDLK_BACKSPACE, KMOD_NONE, "", "\b"},
                    {SDLK_ESCAPE, KMOD_NONE, "", "\033"},
                    {'x', KMOD_RCTRL, "", "\030"},
                    {'[', KMOD_LCTRL, "", "\033"},
                    {0x447, KMOD_LCTRL, "", "\030", SDL_SCANCODE_X},
                    {'1', KMOD_LCTRL, "1", ""}});
}

TEST(Keyboard, AltTypesNothingButAltGrDoes) {
    // Right Alt may be AltGr, and the text decides: what the key gives without Alt is dropped,
    // such as q, or @ for Shift+2, while another character, such as @ from Q, is typed.
    expect_strokes({{'q', KMOD_LALT, "q", ""},
                    {'q', KMOD_RALT, "q", ""},
                    {'2', KMOD_RALT | KMOD_LSHIFT, "@", ""},
                    {SDLK_TAB, KMOD_LALT, "", ""},
                    {'q', KMOD_RALT, "@", "@"},
                    {'q', KMOD_MODE, "@", "@"},
                    {'1', KMOD_RALT | KMOD_LSHIFT, "¡", "\xA1"}});
}

TEST(Keyboard, SpecialKeysSpellTheirModifiersAndScanCode) {
    // The modifier letters come in the order C, S, A, and Caps Lock adds none.
    expect_strokes({{SDLK_F1, KMOD_NONE, "", "\037x3B\r"},
                    {SDLK_F12, KMOD_CAPS, "", "\037x58\r"},
                    {SDLK_F4, KMOD_LALT, "", "\037Ax3E\r"},
                    {SDLK_UP, KMOD_LALT | KMOD_RSHIFT | KMOD_RCTRL, "", "\037CSAx48\r"},
                    {SDLK_HOME, KMOD_LCTRL | KMOD_LSHIFT, "", "\037CSx47\r"},
                    {SDLK_DELETE, KMOD_NONE, "", "\037x53\r"},
                    {SDLK_UNKNOWN, KMOD_NONE, "", ""}});
}

TEST(Keyboard, TheKeypadTypesDigitsOnlyWhenNumLockIsOnAndRespected) {
    expect_strokes({{SDLK_KP_8, KMOD_NUM, "8", "\037x48\r"},
                    {SDLK_KP_5, KMOD_NUM, "5", ""},
                    {SDLK_KP_PERIOD, KMOD_NUM, ",", "\037x53\r"},
                    {SDLK_KP_PLUS, KMOD_NUM, "+", "+"}});

    // Set after the first strokes, as those count on Num Lock being ignored.
    disable_numlock = false;
    expect_strokes({{SDLK_KP_8, KMOD_NUM, "8", "8"},
                    {SDLK_KP_8, KMOD_NONE, "", "\037x48\r"},
                    {SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT, "", "\037Sx48\r"}});
}

} // namespace
