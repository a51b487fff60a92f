#include "dialogs/item_search.h"

#include "console/keymap.h"
#include "console/prompts.h"
#include "core/text.h"
#include "model/item_filter.h"

namespace {

/// The equipment comes first, unless the pack is asked for.
std::optional<int> find_eligible(bool inven_first, const auto& matches) {
    const int start = inven_first ? 0 : INVEN_WIELD;
    for (int step = 0; step < INVEN_TOTAL; step++) {
        const int slot = (start + step) % INVEN_TOTAL;
        if (matches(slot) && get_item_okay(slot)) return slot;
    }
    return std::nullopt;
}

/// The overflow slot lies between the two sides, and is passed only on the way from one to the other.
int sides_needed_for(int slot) {
    if (slot == INVEN_PACK) return ITEM_MODE_ANY;
    return slot < INVEN_PACK ? ITEM_MODE_INVEN : ITEM_MODE_EQUIP;
}

} // namespace

std::optional<int> get_tag(int tag, int mode) {
    const std::string general{'@', static_cast<char>(tag)};
    const std::string for_this_command{'@', static_cast<char>(command_cmd), static_cast<char>(tag)};
    return find_eligible(mode & ITEM_MODE_INVEN_FIRST, [&](int slot) {
        const int sides = sides_needed_for(slot);
        const std::string& name = inventory_name[slot];
        return (mode & sides) == sides && (contains(name, general) || contains(name, for_this_command));
    });
}

std::optional<int> get_item_hook_find_obj(bool inven_first) {
    const auto text = get_string(std::string(get_item_hook_find_obj_what), MAX_SHORT_TEXT);
    if (!text) return std::nullopt;
    const std::string part = lower_case(*text);
    return find_eligible(inven_first, [&](int slot) { return contains(lower_case(inventory_name[slot]), part); });
}
