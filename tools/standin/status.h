// The numbers of the sidebar, the status line and the character sheet.
#pragma once

#include "standin/game.h"

/// What never changes.
void send_identity(Game& game);
void send_status(Game& game);
void send_party(Game& game);
