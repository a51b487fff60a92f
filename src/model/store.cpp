/*
 * Works out the paging of the stock list from the shared store state, and builds the two texts for
 * pasting an entry into the chat.
 */
#include "model/store.h"

#include "core/colours.h"
#include "core/format.h"
#include "core/text.h"
#include "model/map.h"
#include "model/player.h"

#include <algorithm>

namespace {

// The remainder is dropped: 12,999 becomes 12k.
std::string short_price(int32_t price) {
    if (price < 10'000) return format("%d", price);
    if (price < 10'000'000) return format("%dk", price / 1000);
    return format("%dM", price / 1'000'000);
}

} // namespace

int store_page_size() { return screen_hgt > MAP_HEIGHT ? 26 : 12; }

// With 12 entries to a page, a stock of 12 gives 1 page and 13 gives 2.
int store_page_count() { return std::max(store.stock_num - 1, 0) / store_page_size() + 1; }

int entries_on_store_page() { return std::clamp(store.stock_num - store_top, 0, store_page_size()); }

std::string store_paste_where() {
    constexpr size_t LONGEST = 16;
    return cut(format("\377s(%d,%d) \377%c%c\377s:", p_ptr->wpos.wx, p_ptr->wpos.wy,
                      color_attr_to_char(c_store.store_attr), c_store.store_char),
               LONGEST);
}

std::string store_paste_item(int item) {
    // In a home, or when the price is negative, the name stands alone.
    if (in_home() || store_prices[item] < 0) return format(" %s", store_names[item]);
    return format("%s (%s Au)", store_names[item], short_price(store_prices[item]));
}
