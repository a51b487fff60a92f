// The spells of realm books, and a ghost's powers.
#pragma once

#include "model/items.h"

/// Shows a book's spells until a key is pressed.
void show_browse(const object_type& book);

void do_ghost();
