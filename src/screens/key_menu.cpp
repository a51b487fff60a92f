/*
 * Draws a plain menu and runs the entry whose key is pressed. One round redraws the screen until a
 * key finds an entry or leaves, and run_menu repeats such rounds until the player leaves. The
 * redraw also covers up whatever an action has left behind.
 */
#include "screens/key_menu.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/print.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "term/term.h"

namespace {

void draw(const KeyMenu& menu) {
    Term_clear();
    c_put_str(menu.title_attr, menu.title, 2, 0);
    int row = 4;
    for (const MenuEntry& entry : menu.entries) {
        // After entries on rows 4 and 5, one set apart lands on row 7.
        if (entry.set_apart) row++;
        c_put_str(entry.attr, format("(%c) %s", entry.keys.front(), entry.label), row++, 5);
    }
    if (menu.prompt_row) put_str("Command: ", *menu.prompt_row, 0);
}

const MenuEntry* entry_for_key(const KeyMenu& menu, int key) {
    for (const MenuEntry& entry : menu.entries) {
        // The first match wins, so an entry that repeats an earlier key cannot be reached by it.
        if (is_one_of(key, entry.keys)) return &entry;
    }
    return nullptr;
}

} // namespace

bool run_one_entry(const KeyMenu& menu) {
    for (;;) {
        draw(menu);
        const int key = inkey();
        if (key == ESCAPE || (key == KEY_QUIT && menu.quit_key == QuitKey::leaves)) return false;

        const MenuEntry* entry = entry_for_key(menu, key);
        const bool ignored = key == KEY_QUIT && menu.quit_key == QuitKey::is_ignored;
        if (entry) {
            entry->action();
        } else if (!ignored && !screenshot_key(key)) {
            bell();
        }
        clear_topline_forced();
        // True even if the player cancelled the action's own prompts.
        if (entry) return true;
    }
}

void run_menu(const KeyMenu& menu) {
    while (run_one_entry(menu)) {
    }
}
