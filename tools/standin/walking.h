// Seeing the town and moving about in it, with its rain and its wishing well.
#pragma once

#include "standin/game.h"

void send_view(Game& game);
void send_level_map(Game& game, const Fields&);
void move_to(Game& game, Place place);

void walk(Game& game, const Fields& direction);
void run(Game& game, const Fields& direction);

/// The answers to the well's two questions.
void throw_coin(Game& game, const Fields& answer);
void make_wish(Game& game, const Fields& answer);
