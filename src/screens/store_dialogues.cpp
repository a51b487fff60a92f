/*
 * Asks the questions behind each store button and sends the answers to the server. Purchase,
 * examination and sale have dialogues of their own; other buttons carry flags that say what to
 * ask. Entries are picked by their letter on the visible page but sent as an index in the whole
 * stock. Giving up at any question ends the command with nothing sent.
 */
#include "screens/store_dialogues.h"

#include "console/alerts.h"
#include "console/chat_channel.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "core/format.h"
#include "dialogs/item_prompt.h"
#include "dialogs/list_prompt.h"
#include "dialogs/text_fields.h"
#include "magic/realm_spells.h"
#include "magic/school_spells.h"
#include "model/items.h"
#include "model/player.h"
#include "net/senders.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// These tomes are sold blank.
constexpr int SV_FIRST_BLANK_TOME = 100;
constexpr int SV_LAST_BLANK_TOME = 102;

/// Asks for an entry of the page that is shown, and gives its index in the stock.
std::optional<int> get_stock(std::string_view question) {
    if (!store.stock_num) {
        c_msg_print(in_home() ? "Your home is empty." : "I am currently out of stock.");
        return std::nullopt;
    }

    clear_topline_forced();
    // Built anew for each try, so that the letters fit the page as it is at that moment.
    const auto prompt = [question] {
        return format("(Items %c-%c, ESC to exit) %s", 'a', last_letter(entries_on_store_page()), question);
    };
    while (const auto key = get_com(prompt())) {
        // Letters count from the top of the page: if it starts at entry 12, 'c' is entry 14.
        if (const auto place = lettered_entry(*key, entries_on_store_page())) return store_top + *place;
        bell();
    }
    return std::nullopt;
}

bool has_school_spells(const object_type& item) {
    // A tome in this range counts as blank only while xtra1 is zero; once it is set, the spells
    // can be browsed.
    const bool is_blank = item.sval >= SV_FIRST_BLANK_TOME && item.sval <= SV_LAST_BLANK_TOME && !item.xtra1;
    return item.tval == TV_SCHOOL_BOOK && !is_blank;
}

void store_examine() {
    const auto entry = get_stock("Which item do you want to examine? ");
    if (!entry) return;

    const object_type item = store.stock[*entry];
    if (is_realm_book(item.tval)) {
        show_browse(item);
    } else if (has_school_spells(item)) {
        // A stock entry is passed as a negative number, less one so that the first differs from
        // zero: entry 0 becomes -1 and entry 3 becomes -4.
        browse_school_spell(-(*entry + 1), item.sval, item.pval);
    } else {
        Send_store_examine(*entry);
    }
}

int ask_purchase_amount(int in_stock, int32_t price) {
    if (in_stock <= 1) return 1;
    if (in_home()) return c_get_quantity(std::nullopt, in_stock);

    c_msg_format("That costs %d gold per item.", price);
    // A price below 1 sets no limit, and must not be divided by. With 500 gold and a price of 120
    // the player can afford 4.
    const int affordable = price < 1 ? in_stock : p_ptr->au / price;
    if (affordable >= in_stock) return c_get_quantity(std::nullopt, in_stock);
    if (affordable < 2) return c_get_quantity("Quantity (\377y1\377w): ", 1);
    return get_quantity_or_all(format("Quantity (1-\377y%d\377w, 'a' or spacebar for all): ", affordable), affordable);
}

void store_purchase() {
    const auto entry = get_stock(in_home() ? "Which item do you want to take? " : "Which item are you interested in? ");
    if (!entry) return;
    // Past this check the player can pay for at least one, so the affordable number is never 0.
    if (p_ptr->au < store_prices[*entry]) return c_msg_print("You do not have enough gold.");

    const int amount = ask_purchase_amount(store.stock[*entry].number, store_prices[*entry]);
    if (amount > 0) Send_store_purchase(*entry, amount);
}

std::string_view sale_prompt() {
    if (in_home()) return "Drop what? ";
    return store_num == STORE_DONATION ? "Donate what? " : "Sell what? ";
}

void store_sell() {
    const bool donating = store_num == STORE_DONATION;
    const ItemChoice item = c_get_item(sale_prompt(), ITEM_MODE_ANY);
    if (!item) return;

    const int amount = ask_amount(*item);
    // A donation needs a second confirmation; a sale goes out as soon as the amount is known.
    if (amount > 0 && (!donating || confirm_amount("donate", *item, amount))) Send_store_sell(*item, amount);
}

void send_server_action(const StoreAction& button) {
    // Holds a stock index or one of the player's own items, depending on the flags; what is not
    // asked for goes out as 0.
    int item = 0;
    int gold = 0;
    if (button.flags & STORE_ACTION_ASK_STOCK) {
        const auto entry = get_stock("Which item? ");
        if (!entry) return;
        item = *entry;
    }
    if (button.flags & STORE_ACTION_ASK_ITEM) {
        const ItemChoice own_item = c_get_item("Which item? ", ITEM_MODE_ANY);
        if (!own_item) return;
        item = *own_item;
    }
    if (button.flags & STORE_ACTION_ASK_GOLD) {
        gold = ask_gold();
        // No gold counts as giving up.
        if (!gold) return;
    }
    Send_store_command(button.action, item, 0, 0, gold);
}

} // namespace

// The button is taken by value, so it stays the same through the questions even if the store's
// list of buttons changes meanwhile.
void store_do_command(StoreAction button) {
    switch (button.bact) {
    case STORE_BACT_PURCHASE: return store_purchase();
    case STORE_BACT_EXAMINE: return store_examine();
    case STORE_BACT_SELL: return store_sell();
    default: return send_server_action(button);
    }
}

void store_chat() {
    if (const auto entry = get_stock("Which item? ")) {
        Send_paste_msg(strnfmt(LONGEST_PASTE, "%s %s", store_paste_where(), store_paste_item(*entry)));
    }
}
