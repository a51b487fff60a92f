// A skill tree that reaches each of the client's built-in menus.
#pragma once

#include "standin/game.h"

void send_skills(Game& game);

void advance_skill(Game& game, const Fields& fields);
void fold_skill(Game& game, const Fields& fields);
void use_skill(Game& game, const Fields& fields);
