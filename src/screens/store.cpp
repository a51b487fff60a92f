/*
 * Runs a visit to a store, from drawing its front to telling the server that the player has left.
 * Each round mends the page if the stock has shrunk, draws the footer and acts on one key. The
 * buttons that the server gave the store come first, then the keys common to other screens, then
 * paging and the item commands. Leaving only raises leave_store, which the loop tests.
 */
#include "screens/store.h"

#include "commands/item_commands.h"
#include "commands/overlays.h"
#include "commands/simple_commands.h"
#include "console/inkey.h"
#include "console/menu_screen.h"
#include "console/top_line.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "model/options.h"
#include "model/store.h"
#include "net/senders.h"
#include "screens/store_dialogues.h"
#include "term/saved_screens.h"
#include "term/term.h"
#include "view/store_page.h"

#include <algorithm>
#include <utility>

namespace {

const StoreAction* button_lettered(int letter) {
    const auto found = std::ranges::find_if(
        c_store.actions, [=](const StoreAction& button) { return button.action && button.letter == letter; });
    return found == c_store.actions.end() ? nullptr : &*found;
}

/// Dropping is selling and getting is purchasing, whichever the store calls it; and looking is examining.
const StoreAction* button_for(int key) {
    constexpr std::pair<int, int> ALIASES[]{{'s', 'd'}, {'d', 's'}, {'p', 'g'}, {'g', 'p'}, {'l', 'x'}};

    // The store's own letters win over the aliases. If it has a button 'g' but no 'p', then 'p'
    // purchases; if it has both, each keeps its own meaning.
    if (const StoreAction* button = button_lettered(key)) return button;
    for (const auto& [alias, letter] : ALIASES) {
        if (key == alias) return button_lettered(letter);
    }
    return nullptr;
}

void show_page_from(int entry) {
    store_top = entry;
    display_inventory();
}

void turn_page(int direction) {
    const int pages = store_page_count();
    if (pages == 1 && store_top == 0) return c_msg_print("Entire inventory is shown.");

    // Wraps at both ends: with 3 pages of 12 entries, going on from entry 24 gives page 3, which
    // becomes page 0.
    int page = store_top / store_page_size() + direction;
    if (page < 0) page = pages - 1;
    if (page >= pages) page = 0;
    show_page_from(page * store_page_size());
}

void go_to_page(int digit_key) {
    // Digits count pages from 1, and '0' stands for the tenth. With 12 entries to a page, '3'
    // shows entry 24 onwards, and does nothing if the stock ends before that.
    const int page = digit_key == '0' ? 10 : digit_key - '0';
    if (const int first = (page - 1) * store_page_size(); first < store.stock_num) show_page_from(first);
}

/// Wielding and taking off. A store that takes one of their letters for a button switches them all off.
bool equipment_key(int key) {
    const int take_off = c_cfg.rogue_like_commands ? 'T' : 't';
    const int wield_second = c_cfg.rogue_like_commands ? ctrl('W') : 'W';
    // With the roguelike keys the second wield is on Ctrl+W, so a button 'W' is no conflict there.
    if (button_lettered('w') || button_lettered(take_off) || (!c_cfg.rogue_like_commands && button_lettered('W'))) {
        return false;
    }

    if (key == 'w') {
        cmd_wield();
    } else if (key == wield_second) {
        cmd_wield2();
    } else if (key == take_off) {
        cmd_take_off();
    } else {
        return false;
    }
    return true;
}

void store_process_command(int key) {
    if (const StoreAction* button = button_for(key)) return store_do_command(*button);
    if (screenshot_or_chat_key(key) || inscription_key(key) || audio_toggle_key(key) || equipment_key(key)) return;
    if (is_digit(key)) return go_to_page(key);

    switch (key) {
    case ESCAPE:
    case KEY_QUIT: leave_store = true; return;
    case ' ': return turn_page(1);
    case KEY_BACKSPACE: return turn_page(-1);
    case 'c': return store_chat();
    case 'I': return cmd_observe();
    case 'e': return cmd_equip();
    case 'i': return cmd_inven();
    case '\r': return;
    default: return cmd_raw_key(key);
    }
}

void visit_store(void (*display_front)(), bool with_paging) {
    const MenuScreen menu;
    const ScopedValue open(shopping, true);
    const ScopedValue level(store_screen_level, screen_depth());

    store_top = 0;
    Term_clear();
    display_front();

    // The flag is still set from the last visit, so it must be cleared before the first test.
    for (leave_store = false; !leave_store;) {
        // The stock can shrink during a visit, for instance when the last entry of the last page
        // is bought.
        if (with_paging && page_past_stock()) {
            move_back_to_last_page();
            display_inventory();
        }
        display_store_footer(with_paging);
        const int key = inkey();
        // The flag can be raised while inkey waits; the key is then dropped, since the visit is
        // over.
        if (key && !leave_store) store_process_command(key);
    }

    Send_store_leave();
    // Leaves no entries behind that a later question could offer.
    store.stock_num = 0;
}

} // namespace

void display_store() { visit_store(display_store_front, true); }

void display_store_special() { visit_store(display_special_store_front, false); }
