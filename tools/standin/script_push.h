// Keeps one script of the client's current: asks for its checksum and sends the file when that differs.
#pragma once

#include "standin/game.h"

void begin_script_push(Game& game);

/// The fields are the head of a file packet; what follows them is read here.
void continue_script_push(Game& game, const Fields& head);
