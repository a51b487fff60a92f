// The spells of realm books, and a ghost's powers.
#pragma once

#include "model/items.h"

#include <optional>
#include <string_view>

/// Asks for a line of the book in a slot, to `do_what` with; none at once when the player knows no spell in it.
std::optional<int> get_spell(std::string_view do_what, int book_slot);

/// Shows a book's spells until a key is pressed.
void show_browse(const object_type& book);

void do_ghost();
