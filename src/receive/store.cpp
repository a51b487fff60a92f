/*
 * Keeps the store model in step with the server and shows the changes. Receive_store_info sets the
 * store's details and opens the screen when the player is not yet shopping; the stock and action
 * packets then fill slots by index. Stock changes only set redraw_store, whereas actions and the
 * text of special stores are drawn at once at store_screen_level. Sales are confirmed here with
 * the player, and a kick sets flags that end the visit.
 */
#include "receive/store.h"

#include "console/print.h"
#include "console/prompts.h"
#include "core/features.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "model/items.h"
#include "model/map.h"
#include "model/options.h"
#include "model/store.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "net/senders.h"
#include "screens/store.h"
#include "term/saved_screens.h"
#include "term/term.h"
#include "view/store_page.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr size_t MAX_STORE_TEXT = 39;

/// For the stores that draw their own page. A list that covers the store does not receive it.
void put_on_page(uint8_t attr, std::string_view text, int row, int col) {
    // Text that comes after the player has left has no page to go to and is dropped.
    if (!shopping) return;
    const OnScreenAtDepth on_the_store(store_screen_level);
    c_put_str(attr, text, row, col);
    hide_cursor();
}

} // namespace

int Receive_store_info() {
    // The initial colour and symbol are used when the server does not send them.
    uint8_t code, attr = TERM_SLATE;
    char symbol = '?';
    int16_t number, count;
    int32_t max_cost;
    std::string name, owner;
    PacketReader packet(rbuf);
    packet.read("%c%hd%s%s%hd%d", code, number, name, owner, count, max_cost);
    if (server_has(feature::store_symbol)) packet.read("%c%c", attr, symbol);
    if (!packet.ok()) return packet.status();

    store_num = number;
    // A negative count marks a store that draws its own page. It becomes a stock of 0 here, while
    // the unclamped count still selects the kind of screen below. A count above STORE_INVEN_MAX is
    // lowered to that limit.
    store.stock_num = std::clamp<int>(count, 0, STORE_INVEN_MAX);
    c_store.store_name = cut(name, MAX_STORE_TEXT);
    c_store.owner_name = cut(owner, MAX_STORE_TEXT);
    c_store.max_cost = max_cost;
    c_store.store_attr = attr;
    c_store.store_char = symbol;

    // With a store already open, the new details only ask for a redraw instead of opening the
    // screen a second time.
    if (shopping) {
        redraw_store = true;
    } else if (count < 0) {
        display_store_special();
    } else {
        display_store();
    }
    return 1;
}

int Receive_store() {
    // The code is compared below before the reader's status is checked, so it needs a value even
    // if nothing could be read.
    uint8_t code = 0, slot;
    object_type item{};
    int32_t price;
    std::string name;
    PacketReader packet(rbuf);
    packet.read("%c%c%c%hd%hd%d", code, slot, item.attr, item.weight, item.number, price);
    packet.read(server_has(feature::long_stock_names) ? "%S" : "%s", name);
    packet.read("%c%c%hd", item.tval, item.sval, item.pval);
    // The wide packet has the same fields followed by one byte for each entry of OBJECT_EXTRAS. In
    // the plain packet those fields keep their zeros from item{}.
    if (code == PKT_STORE_WIDE) {
        for (auto extra : OBJECT_EXTRAS) packet.read("%c", item.*extra);
    }
    if (!packet.ok()) return packet.status();
    if (!has_index(store.stock, slot)) return 1;

    // Stock, prices and names are parallel tables under one slot number, so they must be updated
    // together. The number of items in stock is set by Receive_store_info and not here.
    store.stock[slot] = item;
    store_prices[slot] = price;
    store_names[slot] = cut(name, MAX_ITEM_NAME);
    redraw_store = true;
    return 1;
}

// Receive_store tells the two forms apart by the packet code, so one parser serves both.
int Receive_store_wide() { return Receive_store(); }

int Receive_store_action() {
    uint8_t code, slot;
    StoreAction button;
    PacketReader packet(rbuf);
    packet.read("%c%c%hd%hd%s", code, slot, button.bact, button.action, button.action_name);
    if (!packet.read("%c%c%hd%c", button.action_attr, button.letter, button.cost, button.flags)) return packet.status();
    if (!has_index(c_store.actions, slot)) return 1;

    button.action_name = cut(button.action_name, MAX_STORE_TEXT);
    // Kept even when no store is open, so actions that arrive before the screen does are not lost.
    c_store.actions[slot] = button;
    if (shopping) {
        const OnScreenAtDepth on_the_store(store_screen_level);
        display_store_action();
    }
    return 1;
}

int Receive_store_special_str() {
    uint8_t code, row, col, attr;
    std::string text;
    if (int status = Packet_scanf(rbuf, "%c%c%c%c%s", code, row, col, attr, text); status <= 0) return status;

    put_on_page(attr, text, row, col);
    return 1;
}

int Receive_store_special_char() {
    uint8_t code, row, col, attr;
    char symbol;
    if (int status = Packet_scanf(rbuf, "%c%c%c%c%c", code, row, col, attr, symbol); status <= 0) return status;

    // A zero symbol becomes an empty string, not a string that contains a zero character.
    put_on_page(attr, std::string(symbol ? 1 : 0, symbol), row, col);
    return 1;
}

int Receive_store_special_clr() {
    uint8_t code, first, last;
    if (int status = Packet_scanf(rbuf, "%c%c%c", code, first, last); status <= 0) return status;
    if (!shopping) return 1;

    const OnScreenAtDepth on_the_store(store_screen_level);
    // Both ends are included: 5 and 7 blank three rows, and a first row past the last blanks none.
    // The int counter can pass a last row of 255, where a uint8_t would wrap to 0 and loop
    // forever.
    for (int row = first; row <= last; row++) put_str(std::string(SCREEN_WIDTH, ' '), row, 0);
    hide_cursor();
    return 1;
}

int Receive_sell() {
    uint8_t code;
    int32_t price;
    if (int status = Packet_scanf(rbuf, "%c%d", code, price); status <= 0) return status;

    const std::string question = store_num == STORE_DONATION ? "Really donate it?" : format("Accept %d gold?", price);
    // The option skips the question and accepts at once. A refusal sends nothing.
    if (c_cfg.no_verify_sell || get_check2(question, false)) Send_store_confirm();
    return 1;
}

int Receive_store_kick() {
    uint8_t code;
    if (int status = Packet_scanf(rbuf, "%c", code); status <= 0) return status;

    leave_store = true;
    // Takes the value of shopping, so a key wait is asked to yield only when a store is open.
    yield_to_key_wait = shopping;
    return 1;
}
