/*
 * Runs the store screen for a stock with prices and for the hero's home, where the price is 0 and
 * the same buying and selling paths become getting and dropping. enter_shop points
 * game.visited_stock at the open stock, and the handlers work through that pointer until
 * leave_shop clears it. Selling in the store takes two packets: sell quotes an offer and parks the
 * deal in game.offered_sale, and accept_price carries it out. After a trade, restock sends the
 * changed list again.
 */
#include "standin/shops.h"

#include "standin/belongings.h"
#include "standin/commands.h"
#include "standin/status.h"

#include <utility>

namespace {

bool at_home(const Game& game) { return game.visited_stock == &game.hero.home; }

int price_of(const Game& game, const Item& item) { return at_home(game) ? 0 : item.kind->price; }
// Halving comes last, so the lot is rounded down once: 3 goods at 5 gold bring 15 / 2 = 7, not 3 *
// 2 = 6.
int offer_for(const Game& game, const Item& goods) { return goods.count * price_of(game, goods) / 2; }

Item* stock_item(Game& game, int index) {
    Pile* stock = game.visited_stock;
    // The index comes from a client packet, hence the range check. The pointer leads into the
    // stock's own list, so it must not be used after restock, which may add or remove stacks.
    return stock && index >= 0 && index < std::ssize(stock->items) ? &stock->items[index] : nullptr;
}

void send_buttons(Game& game) {
    constexpr int purchase = ',', sale = '+', examination = '-';
    auto button = [&](int slot, int base_action, char key, std::string_view label) {
        game.link.send(PKT_STORE_ACTION, "bhhsbbhb", slot, base_action, slot + 1, label, white, key, 0, 0);
    };

    button(0, purchase, at_home(game) ? 'g' : 'p', at_home(game) ? "g) Get an item" : "p) Purchase an item");
    button(1, sale, at_home(game) ? 'd' : 's', at_home(game) ? "d) Drop an item" : "s) Sell an item");
    button(2, examination, 'x', "x) Examine an item");
}

void send_stock(Game& game) {
    int index = 0;
    for (const Item& item : game.visited_stock->items)
        game.link.send(PKT_STORE, "bbhhdSbbh", index++, item.kind->colour, item.kind->weight, item.count,
                       price_of(game, item), item.name(), item.kind->tval, item.kind->sval, 0);
}

/// Opens the client's store screen when it is not open.
void send_signboard(Game& game) {
    constexpr int general_store = 0, home = 7, purse = 5000;
    constexpr std::string_view layout = "hsshdbb";

    const Pile& stock = *game.visited_stock;
    if (at_home(game))
        game.link.send(PKT_STORE_INFO, layout, home, "Home", game.hero.name, stock.items.size(), stock.capacity, yellow,
                       '8');
    else
        game.link.send(PKT_STORE_INFO, layout, general_store, "General Store", "Odda Thistlewick", stock.items.size(),
                       purse, orange, '1');
}

void restock(Game& game, const Item& arrival = {}) {
    Pile& stock = *game.visited_stock;
    // Taken before the list changes, so that a new stack or a bought-out one shows up as a
    // different length.
    size_t old_size = stock.items.size();
    if (arrival) stock.add(arrival);
    stock.remove_empty_stacks();
    send_stock(game);

    // Only the signboard tells the new length of the list, but it would call back a player who has left.
    if (stock.items.size() != old_size && !game.link.next_is(PKT_STORE_LEAVE)) send_signboard(game);
}

void hand_over(Game& game, int slot, int amount) {
    Item* item = item_in(game.hero, slot);
    if (!item) return;

    // Splitting a copy leaves the hero's item alone if there is no room, and goods can still be
    // priced and named after give_up.
    Item goods = Item(*item).split(amount);
    if (!game.visited_stock->has_room_for(goods)) return game.say("There is no room for that here.");

    int payment = offer_for(game, goods);
    game.hero.gold += payment;
    give_up(game, *item, amount);
    game.say(at_home(game) ? "You drop " + goods.name() + "."
                           : "You sold " + goods.name() + " for " + std::to_string(payment) + " gold.");
    restock(game, goods);
}

} // namespace

void enter_shop(Game& game, Pile& stock) {
    // Must come first, because the senders below read it.
    game.visited_stock = &stock;
    send_buttons(game);
    send_stock(game);
    send_signboard(game);
}

void leave_shop(Game& game, const Fields&) {
    // A signboard that crossed this packet on the wire has opened the screen again.
    if (std::exchange(game.visited_stock, nullptr)) game.link.send(PKT_STORE_LEAVE);
    // A parked deal must not outlast the visit: hand_over dereferences visited_stock without a
    // check.
    game.offered_sale = nullptr;
    send_status(game);
}

void buy(Game& game, const Fields& fields) {
    if (!game.visited_stock) return decline(game, "buying a house");
    Item* item = stock_item(game, fields[0]);
    if (!item) return;

    Item goods = Item(*item).split(fields[1]);
    // Charges for what split yielded, not for the amount requested. At home the cost is 0.
    int cost = goods.count * price_of(game, goods);
    if (cost > game.hero.gold) return game.say("You cannot afford that.");
    if (!can_carry(game, goods)) return;

    // Gold and stock change only after both checks have passed; until here the split was made on a
    // copy.
    game.hero.gold -= cost;
    carry(game, item->split(goods.count));
    restock(game);
}

void sell(Game& game, const Fields& fields) {
    int slot = fields[0], amount = fields[1];
    Item* item = item_in(game.hero, slot);
    if (!item || !game.visited_stock) return;
    if (at_home(game)) return hand_over(game, slot, amount);

    // Remembers the slot and amount instead of the item pointer, so hand_over looks the item up
    // again when the player accepts.
    game.offered_sale = [&game, slot, amount] { hand_over(game, slot, amount); };
    game.link.send(PKT_SELL, "d", offer_for(game, Item(*item).split(amount)));
}

void accept_price(Game& game, const Fields&) {
    // The offer is emptied before it runs, so a second acceptance finds nothing to sell.
    if (auto sale = std::exchange(game.offered_sale, nullptr)) sale();
}

void examine_stock(Game& game, const Fields& fields) {
    if (Item* item = stock_item(game, fields[0])) game.say(item->kind->description);
}
