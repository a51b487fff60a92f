// The general store and the player's home, which is a store without prices.
#pragma once

#include "standin/game.h"

void enter_shop(Game& game, Pile& stock);
void leave_shop(Game& game, const Fields&);

void buy(Game& game, const Fields& fields);
void sell(Game& game, const Fields& fields);
void accept_price(Game& game, const Fields&);
void examine_stock(Game& game, const Fields& fields);
