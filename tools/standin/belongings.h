// The pack and the equipment, and the commands that take an item. Their first field is the item's slot.
#pragma once

#include "standin/game.h"

void send_belongings(Game& game);

/// Null for an empty slot.
Item* item_in(Character& hero, int slot);
Item give_up(Game& game, Item& item, int amount);
/// False, after a message, when the pack has no room.
bool can_carry(Game& game, const Item& item);
void carry(Game& game, const Item& item);

void pick_up(Game& game, const Fields&);
void drop(Game& game, const Fields& fields);
void destroy(Game& game, const Fields& fields);
void wield(Game& game, const Fields& fields);
void take_off(Game& game, const Fields& fields);
void use(Game& game, const Fields& fields);
void examine(Game& game, const Fields& fields);
void inscribe(Game& game, const Fields& fields);
