/*
 * Decides which items may be picked at a prompt. The filter combines three shared settings, a
 * pass-everything flag, a class and a hook, and the slot check applies it to the inventory. The
 * other functions keep no state and judge by class and kind alone; their common signature lets a
 * command store one in the hook before it prompts.
 */
#include "model/item_filter.h"

#include "core/numbers.h"

namespace {

// The kinds that the tests single out within their class.
constexpr int SV_ALE = 38;
constexpr int SV_WINE = 39;
constexpr int SV_FIRST_SHOOTING_TRAP = 1;
constexpr int SV_LAST_SHOOTING_TRAP = 3;
constexpr int SV_LAST_BASIC_RUNE = 5;

} // namespace

bool item_tester_okay(const object_type& item) {
    // This comes first, so it overrides the class and the hook and lets empty slots through.
    if (item_tester_full) return true;
    // Hooks run only after this, so under the filter they never see an empty slot or gold.
    if (item.tval == 0 || item.tval == TV_GOLD) return false;
    if (item_tester_tval && item.tval != item_tester_tval) return false;
    return !item_tester_hook || item_tester_hook(item);
}

// The index check must stay on the left, since it keeps a bad slot number from reaching the array.
bool get_item_okay(int slot) { return has_index(inventory, slot) && item_tester_okay(inventory[slot]); }

bool item_tester_edible(const object_type& item) { return is_one_of(item.tval, TV_FOOD, TV_SNACK); }

bool item_tester_oils(const object_type& item) { return is_one_of(item.tval, TV_LITE, TV_FLASK); }

// Ale and wine are of class TV_FOOD, so they pass item_tester_edible as well.
bool item_tester_quaffable(const object_type& item) {
    return is_one_of(item.tval, TV_POTION, TV_RARE_POTION) ||
           (item.tval == TV_FOOD && is_one_of(item.sval, SV_ALE, SV_WINE));
}

bool item_tester_readable(const object_type& item) { return is_one_of(item.tval, TV_SCROLL, TV_PARCHMENT); }

bool item_tester_browsable(const object_type& item) { return is_realm_book(item.tval) || item.tval == TV_SCHOOL_BOOK; }

bool item_tester_hook_device(const object_type& item) { return is_one_of(item.tval, TV_ROD, TV_STAFF, TV_WAND); }

// Wider than item_tester_quaffable in taking flasks, but without ale and wine.
bool item_tester_hook_potion(const object_type& item) {
    return is_one_of(item.tval, TV_POTION, TV_RARE_POTION, TV_FLASK);
}

bool item_tester_hook_scroll_rune(const object_type& item) { return is_one_of(item.tval, TV_SCROLL, TV_RUNE); }

bool item_tester_hook_armour(const object_type& item) { return is_armour(item.tval); }

bool item_tester_hook_armour_no_shield(const object_type& item) {
    return is_armour(item.tval) && item.tval != TV_SHIELD;
}

bool item_tester_hook_weapon(const object_type& item) {
    if (item.tval == TV_TRAP_KIT) return item.sval >= SV_FIRST_SHOOTING_TRAP && item.sval <= SV_LAST_SHOOTING_TRAP;
    // The range runs from 15 to 24, so it takes in ammunition (16 to 18) and shooters (19) besides
    // melee weapons.
    return item.tval == TV_MAGE_STAFF || (item.tval >= TV_BOOMERANG && item.tval <= TV_LAST_MELEE_WEAPON);
}

bool item_tester_hook_custom_tome(const object_type& item) {
    return item.tval == TV_SCHOOL_BOOK && item.sval == SV_CUSTOM_TOME;
}

bool item_tester_hook_rune(const object_type& item) { return item.tval == TV_RUNE && item.sval <= SV_LAST_BASIC_RUNE; }

// Unlike item_tester_hook_weapon, this turns down ammunition, shooters and trap kits.
bool item_tester_hook_sigil(const object_type& item) {
    return is_one_of(item.tval, TV_MAGE_STAFF, TV_BOOMERANG) || is_melee_weapon(item.tval) || is_armour(item.tval);
}
