// The spells of school books, which the scripts describe.
#pragma once

#include "magic/spell_search.h"

#include <optional>
#include <string_view>

/// Asks for a spell to `do_what` with, and first for the book when `item_book` is negative.
std::optional<SpellChoice> get_school_spell(std::string_view do_what, int item_book);

/// `item` is a slot, or -(n + 1) for stock entry n.
void browse_school_spell(int item, int sval, int pval);
