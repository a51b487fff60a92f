#include "standin/belongings.h"

#include "standin/status.h"
#include "standin/walking.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int first_worn_slot = 24;

void send_slot(Link& link, Code code, int index, const Item& item) {
    ItemKind kind = item ? *item.kind : ItemKind{.colour = light_dark};
    bool is_aimed = item.kind == &spark_wand;
    link.send(code, "bbhhbbhhbI", 'a' + index, kind.colour, kind.weight, item.count, kind.tval, kind.sval, 0, 0,
              is_aimed, item.name());
}

void send_changes(Game& game) {
    game.hero.pack.remove_empty_stacks();
    send_belongings(game);
    send_status(game);
}

} // namespace

void send_belongings(Game& game) {
    std::vector<Item> slots = game.hero.pack.items;
    slots.resize(game.hero.pack.capacity);
    for (size_t i = 0; i < slots.size(); i++) send_slot(game.link, PKT_INVEN, i, slots[i]);
    for (int i = 0; i < worn_count; i++) send_slot(game.link, PKT_EQUIP, i, game.hero.equipment[i]);
}

Item* item_in(Character& hero, int slot) {
    if (slot >= 0 && slot < std::ssize(hero.pack.items)) return &hero.pack.items[slot];
    int worn = slot - first_worn_slot;
    return worn >= 0 && worn < worn_count && hero.equipment[worn] ? &hero.equipment[worn] : nullptr;
}

Item give_up(Game& game, Item& item, int amount) {
    Item given = item.split(amount);
    send_changes(game);
    return given;
}

bool can_carry(Game& game, const Item& item) {
    if (game.hero.pack.has_room_for(item)) return true;
    game.say("Your pack is full.");
    return false;
}

void carry(Game& game, const Item& item) {
    int slot = game.hero.pack.add(item);
    send_changes(game);
    game.say("You have " + game.hero.pack.items[slot].name() + " (" + static_cast<char>('a' + slot) + ").");
    game.link.send(PKT_AUTOINSCRIBE, "b", slot);
}

void pick_up(Game& game, const Fields&) {
    auto found = std::ranges::find(game.litter, game.hero.place, &Litter::place);
    if (found == game.litter.end()) return game.say("There is nothing here to pick up.");
    if (!can_carry(game, found->item)) return;
    carry(game, found->item);
    game.litter.erase(found);
}

void drop(Game& game, const Fields& fields) {
    Item* item = item_in(game.hero, fields[0]);
    if (!item) return;
    game.litter.push_back({game.hero.place, give_up(game, *item, fields[1])});
    game.say("You drop " + game.litter.back().item.name() + ".");
}

void destroy(Game& game, const Fields& fields) {
    if (Item* item = item_in(game.hero, fields[0]))
        game.say("You destroy " + give_up(game, *item, fields[1]).name() + ".");
}

void wield(Game& game, const Fields& fields) {
    Item* item = item_in(game.hero, fields[0]);
    if (!item) return;
    if (!item->kind->worn_at) return game.say("You cannot wear or wield that.");

    Item& worn = game.hero.equipment[*item->kind->worn_at];
    if (worn && !can_carry(game, worn)) return;
    Item replaced = std::exchange(worn, item->split(1));
    if (replaced) game.hero.pack.add(replaced);
    send_changes(game);
    game.say("You are using " + worn.name() + ".");
}

void take_off(Game& game, const Fields& fields) {
    Item* item = item_in(game.hero, fields[0]);
    if (item && fields[0] >= first_worn_slot && can_carry(game, *item)) carry(game, item->split(1));
}

void use(Game& game, const Fields& fields) {
    constexpr int meal = 3000, bursting = 16000;

    Item* item = item_in(game.hero, fields[0]);
    if (!item) return;
    if (item->kind == &ration) {
        game.hero.food = std::min(game.hero.food + meal, bursting);
        game.say("That tastes good.");
    } else if (item->kind == &healing_potion) {
        game.hero.hp = game.hero.max_hp;
        game.say("You feel much better.");
    } else if (item->kind == &homecoming_scroll) {
        move_to(game, market_square);
        game.say("You find yourself in the market square.");
    } else {
        return game.say(item->kind == &spark_wand ? "Sparks fly from the wand." : "Nothing happens.");
    }
    give_up(game, *item, 1);
}

void examine(Game& game, const Fields& fields) {
    if (Item* item = item_in(game.hero, fields[0])) game.say(item->kind->description);
}

void inscribe(Game& game, const Fields& fields) {
    Item* item = item_in(game.hero, fields[0]);
    if (!item) return;
    item->inscription = fields.texts.empty() ? "" : fields.texts[0];
    send_belongings(game);
}
