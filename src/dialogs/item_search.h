// Finding an eligible item by what is written on it.
#pragma once

#include <optional>
#include <string>

/// Where an item may come from, and how the item prompt lets the player point it out.
enum {
    ITEM_MODE_EQUIP = 0x01,
    ITEM_MODE_INVEN = 0x02,
    ITEM_MODE_FLOOR = 0x04,       // scripts pass it; the prompt has no floor to offer
    ITEM_MODE_NAME_SEARCH = 0x08, // '@' asks for a name
    ITEM_MODE_INVEN_FIRST = 0x10, // tags and names are looked for in the pack first
    ITEM_MODE_SWITCH = 0x20,      // '-' ends the prompt

    ITEM_MODE_ANY = ITEM_MODE_EQUIP | ITEM_MODE_INVEN,
};

/// The first item inscribed with '@' and `tag`, or with '@', the running command's key and `tag`,
/// on the sides that `mode` allows.
std::optional<int> get_tag(int tag, int mode);

inline std::string get_item_hook_find_obj_what;

/// Asks for a part of an item's name, with get_item_hook_find_obj_what as the prompt.
std::optional<int> get_item_hook_find_obj(bool inven_first);
