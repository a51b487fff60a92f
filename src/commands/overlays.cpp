/*
 * Draws a list over a saved screen and closes it at the next key, which may also paste an item's
 * name.
 */
#include "commands/overlays.h"

#include "console/chat_channel.h"
#include "console/inkey.h"
#include "console/menu_screen.h"
#include "core/scoped_value.h"
#include "dialogs/chat_paste.h"
#include "dialogs/shared_keys.h"
#include "model/item_filter.h"
#include "view/item_lists.h"

namespace {

/// An item's letter in upper case pastes its name into the chat.
void show_overlay(void (*draw)(), int first_slot, int end_slot) {
    const MenuScreen screen;
    command_gap = DEFAULT_COMMAND_GAP;
    draw();

    const int key = inkey();
    if (screenshot_key(key)) return;
    // Counts from the list's first slot: 'C' over the equipment means INVEN_WIELD + 2. Other keys
    // fall outside the range, which is tested before inventory is read.
    const int slot = first_slot + key - 'A';
    if (slot >= first_slot && slot < end_slot && inventory[slot].tval) Send_paste_msg(pasted_item_name(slot));
}

void show_every_equipment_slot() {
    const ScopedValue empty_ones_too(item_tester_full, true);
    show_equip();
}

} // namespace

void cmd_inven() { show_overlay(show_inven, 0, INVEN_PACK); }
void cmd_equip() { show_overlay(show_every_equipment_slot, INVEN_WIELD, INVEN_TOTAL); }
