// The one prompt through which commands, the server and scripts have the player choose an item.
#pragma once

#include "dialogs/item_search.h"
#include "model/item_filter.h"

#include <optional>
#include <string_view>

// The modes of most commands.
constexpr int PACK_BY_NAME = ITEM_MODE_INVEN | ITEM_MODE_NAME_SEARCH;
constexpr int ANY_BY_NAME = ITEM_MODE_ANY | ITEM_MODE_NAME_SEARCH;

/// What a prompt gives in place of a slot.
enum { ITEM_CANCELLED = -1, ITEM_NONE_ELIGIBLE = -2, ITEM_SWITCHED = -3 };

struct ItemChoice {
    int slot;

    explicit operator bool() const { return slot >= 0; }
    int operator*() const { return slot; }
};

/// What '@' runs: it asks for a name and finds the slot.
using ItemSearch = std::optional<int> (*)(bool inven_first);

inline ItemSearch get_item_extra_hook = nullptr;

/// The last item was chosen with an upper-case letter, and confirmed.
inline bool verified_item = false;

/// Asks under the filter and search that have been set, and clears them.
ItemChoice c_get_item(std::string_view prompt, int mode);

struct ItemPrompt {
    std::string_view text;
    int mode;
    ItemTester filter = nullptr;
    int tval = 0;
    std::string_view name_prompt = "Item name? ";
    ItemSearch search = get_item_hook_find_obj;
};

/// Sets the filter and the search, and asks.
ItemChoice ask_item(const ItemPrompt& prompt);

/// How many of the stack that was just chosen: one of one, or else what the player says, which may be 0.
int ask_how_many(int slot);

/// The same, but all of what comes in bulk when the option whole_ammo_stack allows it.
int ask_amount(int slot);

/// Asks whether the player really wants to `verb` the stack, or `amount` of it.
bool confirm_amount(std::string_view verb, int slot, int amount);
