// Finding monsters and artifacts by what the player has typed so far, which is in upper case unless it is a symbol.
#pragma once

#include "lore/lists.h"

#include <string_view>
#include <vector>

/// '!', a symbol, and perhaps a colour letter, 'm' for any colour or 'M' for the colours of its breaths.
constexpr bool is_symbol_search(std::string_view text) { return text.starts_with('!'); }

/// '#' and the index in the game's file.
constexpr bool is_number_search(std::string_view text) { return text.starts_with('#'); }

/// The best matches come first, the others in the order of the file.
std::vector<const MonsterEntry*> find_monsters(std::string_view text);
std::vector<const ArtifactEntry*> find_artifacts(std::string_view text);
