/*
 * Asks for a trapping kit and for something to load it with, then sends both. The kit has to be
 * settled first, because its sval selects the prompt for the load through load_for. Both questions
 * go through ask_part, which stops a running macro when no item comes back.
 */
#include "magic/traps.h"

#include "console/top_line.h"
#include "core/numbers.h"
#include "dialogs/item_prompt.h"
#include "magic/safe_macros.h"
#include "model/item_filter.h"
#include "model/items.h"
#include "model/skills.h"
#include "net/senders.h"

#include <string_view>

namespace {

constexpr ItemPrompt TRAP_KIT{
    .text = "Use which trapping kit? ", .mode = PACK_BY_NAME, .tval = TV_TRAP_KIT, .name_prompt = "Trap kit name? "};

constexpr ItemPrompt load_prompt(int tval, ItemTester filter = nullptr) {
    return {.text = "Load with what? ", .mode = ANY_BY_NAME, .filter = filter, .tval = tval};
}

/// By the kit's sval, from 1.
constexpr ItemPrompt LOADS[]{
    // Ammunition is told apart by its tval, while the other loads leave that at 0 and rely on a
    // filter.
    load_prompt(TV_SHOT),
    load_prompt(TV_ARROW),
    load_prompt(TV_BOLT),
    load_prompt(0, item_tester_hook_potion),
    load_prompt(0, item_tester_hook_scroll_rune),
    load_prompt(0, item_tester_hook_device),
};

ItemChoice ask_part(const ItemPrompt& prompt, std::string_view when_none) {
    const ItemChoice item = ask_item(prompt);
    // Having nothing suitable gets a message, whereas other ways of choosing nothing stay silent.
    if (item.slot == ITEM_NONE_ELIGIBLE) c_msg_print(when_none);
    if (!item) stop_failed_macro();
    return item;
}

ItemPrompt load_for(int kit_sval) {
    // Svals count from 1 and the table from 0, so sval 2 takes LOADS[1], the arrows.
    if (has_index(LOADS, kit_sval - 1)) return LOADS[kit_sval - 1];

    c_msg_print("Unknown trapping kit type!");
    stop_failed_macro();
    // The caller still needs a prompt after the message, so this one carries neither a filter nor
    // a tval.
    return load_prompt(0);
}

} // namespace

void do_trap(int item_kit) {
    const int kit = item_kit < 0 ? *ask_part(TRAP_KIT, "You have no trapping kits.") : item_kit;
    if (!has_index(inventory, kit)) return;

    if (const auto load = ask_part(load_for(inventory[kit].sval), "You have nothing to load that trap with.")) {
        Send_activate_skill(MKEY_TRAP_KIT, kit, *load, 0, 0, 0);
    }
}
