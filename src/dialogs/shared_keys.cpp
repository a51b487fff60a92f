/*
 * Ties keys that several menus share to their actions. A function that gives false has done
 * nothing, so a caller can chain these tests with || until one of them takes the key.
 */
#include "dialogs/shared_keys.h"

#include "audio/sound.h"
#include "dialogs/chat_line.h"
#include "dialogs/inscribing.h"
#include "files/screenshot.h"
#include "term/keys.h"

bool screenshot_key(int key) {
    if (key != KEY_SCREENSHOT) return false;
    xhtml_screenshot();
    return true;
}

bool chat_key(int key) {
    if (key != ':') return false;
    cmd_message();
    return true;
}

// The || leaves chat_key uncalled once the screenshot key has matched.
bool screenshot_or_chat_key(int key) { return screenshot_key(key) || chat_key(key); }

bool inscription_key(int key) {
    switch (key) {
    case '{': cmd_inscribe(); return true;
    case '}': cmd_uninscribe(); return true;
    default: return false;
    }
}

bool audio_toggle_key(int key) {
    switch (key) {
    case ctrl('C'):
    case ctrl('Q'): toggle_music(); return true;
    case ctrl('N'):
    case ctrl('V'): toggle_audio(); return true;
    default: return false;
    }
}
