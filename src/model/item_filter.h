// Which items a prompt offers and a list shows as eligible, and the tests that commands choose from.
#pragma once

#include "model/items.h"

using ItemTester = bool (*)(const object_type& item);

// Set just before an item prompt, which clears the first two when it ends.
inline int item_tester_tval = 0;
inline ItemTester item_tester_hook = nullptr;
inline bool item_tester_full = false; // every slot passes, empty ones too

bool item_tester_okay(const object_type& item);

/// False for a slot that does not exist.
bool get_item_okay(int slot);

bool item_tester_edible(const object_type& item);
bool item_tester_oils(const object_type& item);
bool item_tester_quaffable(const object_type& item);
bool item_tester_readable(const object_type& item);
bool item_tester_browsable(const object_type& item);
bool item_tester_hook_device(const object_type& item);
bool item_tester_hook_potion(const object_type& item);
bool item_tester_hook_scroll_rune(const object_type& item);
bool item_tester_hook_armour(const object_type& item);
bool item_tester_hook_armour_no_shield(const object_type& item);
bool item_tester_hook_weapon(const object_type& item);
bool item_tester_hook_custom_tome(const object_type& item);
bool item_tester_hook_rune(const object_type& item);
bool item_tester_hook_sigil(const object_type& item);
