// The store, home or bank that the player is in.
#pragma once

#include "model/items.h"

#include <array>
#include <cstdint>
#include <string>

enum { STORE_HOME = 7, STORE_BANK = 56, STORE_DONATION = 57, STORE_HOME_ALT = 77 };

inline int16_t store_num = 0;

inline bool in_home() { return store_num == STORE_HOME || store_num == STORE_HOME_ALT; }

constexpr int STORE_INVEN_MAX = 120;

struct store_type {
    int stock_num = 0; // 0..STORE_INVEN_MAX
    std::array<object_type, STORE_INVEN_MAX> stock{};
};

inline store_type store;
inline std::array<int32_t, STORE_INVEN_MAX> store_prices;
inline std::array<std::string, STORE_INVEN_MAX> store_names;

/// Base actions that the client carries out itself.
enum { STORE_BACT_SELL = '+', STORE_BACT_PURCHASE = ',', STORE_BACT_EXAMINE = '-' };

/// What the client asks before it sends any other action.
enum { STORE_ACTION_ASK_STOCK = 0x01, STORE_ACTION_ASK_ITEM = 0x02, STORE_ACTION_ASK_GOLD = 0x04 };

/// A button that the server defines.
struct StoreAction {
    uint16_t action = 0; // 0 for no button
    uint16_t bact = 0;
    std::string action_name;
    uint8_t action_attr = 0;
    uint8_t letter = 0;
    int16_t cost = 0;
    uint8_t flags = 0;
};

struct c_store_extra {
    std::string owner_name;
    std::string store_name;
    int32_t max_cost = 0; // a home's capacity
    std::array<StoreAction, 6> actions;
    uint8_t store_attr = 0;
    char store_char = 0;
};

inline c_store_extra c_store;

inline bool shopping = false;     // the store screen is open
inline bool redraw_store = false; // its stock has changed
inline bool leave_store = false;  // it closes at the next key wait

/// The first stock entry on the page that is shown.
inline int store_top = 0;

int store_page_size();

/// At least 1.
int store_page_count();

/// Of the page that is shown; 0 when the stock has shrunk away from under it.
int entries_on_store_page();

/// The two halves of a stock entry pasted into the chat: where the store is, and the entry, which must exist.
std::string store_paste_where();
std::string store_paste_item(int item);
