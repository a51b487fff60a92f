/*
 * Looks through the books in the inventory for a spell with a given name. names_in_book has the
 * scripts list each book, and find_spell_named compares the names in slot order, using rank_of to
 * tell ranked spells from plain ones. A plain or exact match ends the search at once, while ranked
 * matches are weighed against each other to the end.
 */
#include "magic/spell_search.h"

#include "core/format.h"
#include "core/text.h"
#include "model/items.h"
#include "script/host.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int UNKNOWN_SPELL = -1;

/// Far more than any book holds; it ends the search when a script never says that the book is at its end.
constexpr int MAX_NAMES_IN_BOOK = 255;

/// 1..6, or 0 for a name without a rank.
int rank_of(std::string_view name) {
    // The leading space keeps the endings apart: "Manathrust II" ends in " II" but not in " I".
    constexpr std::string_view NUMERALS[]{" I", " II", " III", " IV", " V", " VI"};
    if (name.size() <= 3) return 0;

    for (int i = 0; i < std::ssize(NUMERALS); i++) {
        if (suffix(upper_case(name), NUMERALS[i])) return i + 1;
    }
    return 0;
}

std::vector<std::string> names_in_book(int slot) {
    std::vector<std::string> names;
    if (inventory[slot].tval != TV_SCHOOL_BOOK) return names;

    // The script counts positions from 1, and the first empty name ends the book.
    for (int position = 1; position <= MAX_NAMES_IN_BOOK; position++) {
        std::string name = string_exec_lua(format("return get_spellname_in_book(%d, %d)", slot, position));
        if (name.empty()) break;
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace

bool may_cast(int spell) { return exec_lua(format("return is_ok_spell(0, %d)", spell)); }

std::optional<SpellChoice> find_spell_named(std::string_view typed) {
    const bool wants_exact_name = rank_of(typed) != 0;
    std::optional<SpellChoice> best;
    int best_castable_rank = 0;

    for (int slot = 0; slot < INVEN_TOTAL; slot++) {
        for (const std::string& name : names_in_book(slot)) {
            // When the typed name has a rank of its own, each rank counts as 0, which demands a
            // full match and returns the first one.
            const int rank = wants_exact_name ? 0 : rank_of(name);
            // For a ranked name only as many characters are compared as were typed, so "mana"
            // matches "Manathrust II". Names without a rank must match in full.
            if (!equal_ignoring_case(typed, rank ? cut(name, typed.size()) : name)) continue;

            const SpellChoice match{slot, exec_lua("return find_spell(" + script_quoted(name) + ")")};
            if (match.spell == UNKNOWN_SPELL) return std::nullopt;
            if (!rank) return match;

            // The first match is the fallback when no rank can be cast, so the caller may still
            // get a spell that the player may not cast.
            if (!best) best = match;
            if (may_cast(match.spell) && rank > best_castable_rank) {
                best = match;
                best_castable_rank = rank;
            }
        }
    }
    return best;
}
