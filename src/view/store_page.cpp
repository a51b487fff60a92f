/*
 * Draws the store screen: titles, one page of the stock, the gold below it and the footer with its
 * keys and buttons. The two front functions start a screen and note whether it has a stock list,
 * which do_redraw_store consults later. The gold checks whether a menu covers the store; if one
 * does, it only leaves a note in gold_waiting and redraw_store, and do_redraw_store makes up for
 * it once the menu is gone. Rows below the stock are computed from the page size on each use, so
 * they follow it when it changes.
 */
#include "view/store_page.h"

#include "console/print.h"
#include "core/format.h"
#include "core/text.h"
#include "model/items.h"
#include "model/options.h"
#include "model/player.h"
#include "model/store.h"
#include "term/saved_screens.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int TITLE_ROW = 3;
constexpr int HEADING_ROW = 5;
constexpr int FIRST_ENTRY_ROW = 6;

constexpr int OWNER_COLUMN = 10;
constexpr int TITLE_COLUMN = 50;
constexpr int NAME_COLUMN = 3;
constexpr int PAGE_NUMBER_COLUMN = 20;
constexpr int PAGE_NUMBER_WIDTH = 13;
constexpr int GOLD_LABEL_COLUMN = 53;
constexpr int AMOUNT_COLUMN = 68; // prices and gold
// The heading covers columns 72 to 76, so it ends where the nine digits from column 68 end.
constexpr int PRICE_HEADING_COLUMN = 72;
constexpr int BUTTON_COLUMNS[]{20, 50};

// What lies below the stock moves down when the pages are long.
int gold_row() { return FIRST_ENTRY_ROW + store_page_size() + 1; }
// Leaves a row for the gold and one for the bank balance. With 12 entries to a page the gold is in
// row 19 and the footer begins in row 21.
int footer_row() { return gold_row() + 2; }

/// A home has no prices, which leaves more room for the rest.
struct Columns {
    size_t name_width;
    size_t name_width_beside_weight;
    int weight_heading;
    int weight;
    std::string_view weight_format;
};

// Names begin in column 3, so each narrow width ends just where the weight starts: 3 + 65 = 68
// here and 3 + 58 = 61 in a shop. A shop's wide names end at 3 + 65 = 68, before the prices.
constexpr Columns HOME_COLUMNS{75, 65, 70, 68, "%3d.%d lb"};
constexpr Columns SHOP_COLUMNS{65, 58, 60, 61, "%3d.%d"};

const Columns& columns() { return in_home() ? HOME_COLUMNS : SHOP_COLUMNS; }

/// A store that draws its own page has no stock list.
bool lists_stock = false;

/// The gold has changed while a menu covered the store.
bool gold_waiting = false;

/// What is drawn now would vanish with the menu, which brings back the store as it was.
bool store_covered() { return shopping && screen_depth() > store_screen_level; }

// With a max_cost of 0 the name stands alone. In a home max_cost is the room for items, as in
// "(Stock: 5/24)"; elsewhere it is shown as a bare number.
std::string store_title() {
    if (!c_store.max_cost) return c_store.store_name;
    if (in_home()) return format("%s (Stock: %d/%d)", c_store.store_name, store.stock_num, c_store.max_cost);
    return format("%s (%d)", c_store.store_name, c_store.max_cost);
}

// Keeps texts with pages below and above 10 equally long: "(Page 9 of 12) " covers all of "(Page
// 10 of 12)", of which a bracket would otherwise stay behind.
const char* padding_for(int page) { return page < 10 ? " " : ""; }

// Takes an index into the whole stock; letter and row count from store_top. With store_top at 12,
// entry 14 becomes "c)" in row 8.
void display_entry(int pos) {
    const object_type& item = store.stock[pos];
    const int place = pos - store_top;
    const int row = FIRST_ENTRY_ROW + place;
    const size_t width = c_cfg.show_weights ? columns().name_width_beside_weight : columns().name_width;

    // Goes first, because prt also clears the rest of the row, where the other parts are then put.
    prt(format("%c) ", 'a' + place), row, 0);
    c_put_str(item.attr, cut(store_names[pos], width), row, NAME_COLUMN);
    if (c_cfg.show_weights) {
        // Weights are in tenths of a pound: 125 gives 12.5.
        put_str(format(columns().weight_format, item.weight / 10, item.weight % 10), row, columns().weight);
    }

    // A negative price leaves the column empty.
    const int32_t price = store_prices[pos];
    if (!in_home() && price >= 0) {
        c_put_str(p_ptr->au < price ? TERM_L_DARK : TERM_WHITE, format("%9d  ", price), row, AMOUNT_COLUMN);
    }
}

void display_amount(std::string_view label, int32_t amount, int row) {
    prt(label, row, GOLD_LABEL_COLUMN);
    prt(format("%9d", amount), row, AMOUNT_COLUMN);
}

} // namespace

void display_store_front() {
    lists_stock = true;
    // Drops a wait left by an earlier store. It has to come before c_store_prt_gold, which may set
    // it anew.
    gold_waiting = false;
    put_str(c_store.owner_name, TITLE_ROW, OWNER_COLUMN);
    prt(store_title(), TITLE_ROW, TITLE_COLUMN);
    put_str("Item Description", HEADING_ROW, NAME_COLUMN);
    if (c_cfg.show_weights) put_str("Weight", HEADING_ROW, columns().weight_heading);
    if (!in_home()) {
        put_str("Price", HEADING_ROW, PRICE_HEADING_COLUMN);
        c_store_prt_gold();
    }
    display_inventory();
}

void display_special_store_front() {
    lists_stock = false;
    gold_waiting = false;
    put_str(c_store.owner_name, TITLE_ROW, OWNER_COLUMN);
    prt(c_store.store_name, TITLE_ROW, TITLE_COLUMN);
    c_store_prt_gold();
}

// The first page never counts as past the stock, so an empty store stays at 0. With 12 entries to
// a page and 12 left, a store_top of 12 does.
bool page_past_stock() { return store_top > 0 && store_top >= store.stock_num; }

void move_back_to_last_page() { store_top = (store_page_count() - 1) * store_page_size(); }

void display_inventory() {
    const int shown = entries_on_store_page();
    for (int place = 0; place < shown; place++) display_entry(store_top + place);
    // Runs one row beyond a full page, because "-more-" may have stood there.
    for (int place = shown; place <= store_page_size(); place++) prt("", FIRST_ENTRY_ROW + place, 0);

    // Only these columns are blanked, since prt would take the weight and price headings in the
    // same row with it.
    put_str(std::string(PAGE_NUMBER_WIDTH, ' '), HEADING_ROW, PAGE_NUMBER_COLUMN);
    if (const int pages = store_page_count(); pages > 1) {
        const int page = store_top / store_page_size() + 1;
        prt("-more-", FIRST_ENTRY_ROW + shown, NAME_COLUMN);
        put_str(format("(Page %d of %d)%s%s", page, pages, padding_for(page), padding_for(pages)), HEADING_ROW,
                PAGE_NUMBER_COLUMN);
    }
    hide_cursor();
}

void display_store_footer(bool with_paging) {
    prt("", 1, 0);
    clear_from(footer_row());
    prt("ESC)   Exit store", footer_row(), 0);
    if (const int pages = store_page_count(); with_paging && pages > 1) {
        prt("SPACE) Next page", footer_row() + 1, 0);
        prt(format("1-%d)%s  Go to page", pages, padding_for(pages)), footer_row() + 2, 0);
    }
    display_store_action();
    hide_cursor();
}

void display_store_action() {
    const KeptCursor kept;
    for (int slot = 0; slot < std::ssize(c_store.actions); slot++) {
        const StoreAction& button = c_store.actions[slot];
        // Slots fill two columns row by row: slot 3 goes to the second row, column 50. Slots
        // without an action leave a gap.
        if (button.action) {
            c_put_str(button.action_attr, button.action_name, footer_row() + slot / 2, BUTTON_COLUMNS[slot % 2]);
        }
    }
}

void c_store_prt_gold() {
    gold_waiting = store_covered();
    if (gold_waiting) {
        // Gets window_stuff to call do_redraw_store, which finds gold_waiting set.
        redraw_store = true;
        return;
    }

    const KeptCursor kept;
    display_amount("Gold Remaining: ", p_ptr->au, gold_row());
    if (store_num == STORE_BANK && p_ptr->balance) {
        display_amount("Your balance  : ", p_ptr->balance, gold_row() + 1);
    } else {
        // Removes a balance that has dropped to zero.
        Term_erase(0, gold_row() + 1);
    }
}

void do_redraw_store() {
    // redraw_store stays set, so the next call tries again.
    if (store_covered()) return;

    redraw_store = false;
    if (!shopping) return;

    // display_inventory hides the cursor, which an open prompt still needs. The optional lives
    // until the function returns, so the cursor is put back after all drawing.
    std::optional<KeptCursor> in_open_prompt;
    if (topline_icky) in_open_prompt.emplace();
    if (gold_waiting) c_store_prt_gold();
    if (!lists_stock) return;
    // A home's title counts its stock, so it changes along with the list.
    if (in_home() && c_store.max_cost) prt(store_title(), TITLE_ROW, TITLE_COLUMN);
    // A letter typed into an open prompt still names an entry of the page that the player saw.
    if (!topline_icky && page_past_stock()) move_back_to_last_page();
    display_inventory();
}
