// What the player can do in a store, each with the questions that it takes.
#pragma once

#include "model/store.h"

/// Does what a button of the server's stands for.
void store_do_command(StoreAction button);

/// Pastes a stock entry into the chat.
void store_chat();
