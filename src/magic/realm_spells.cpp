/*
 * Lists the spells of a book and asks for one by letter. lines_of decides where the lines come
 * from, a ghost's own list or the book's realm, and both the prompt and the browser build on it. A
 * book that belongs to no realm gives an empty SpellBook, so get_spell finds nothing known and
 * returns without asking.
 */
#include "magic/realm_spells.h"

#include "console/inkey.h"
#include "console/menu_screen.h"
#include "console/print.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "dialogs/list_prompt.h"
#include "model/player.h"
#include "model/spells.h"
#include "net/senders.h"

#include <algorithm>
#include <string>

namespace {

constexpr int GHOST_REALM = 7;
constexpr size_t PROMPT_SIZE = 79;

/// A ghost finds its powers in whatever it opens.
SpellBook lines_of(const object_type& book) {
    if (p_ptr->ghost) return spell_info[GHOST_REALM][0];

    const int realm = find_realm(book.tval);
    return realm >= 0 && has_index(spell_info[realm], book.sval) ? spell_info[realm][book.sval] : SpellBook{};
}

bool is_known(const std::string& line) { return !line.empty() && !contains(line, "unknown"); }

void print_spells(const object_type& book) {
    const SpellBook lines = lines_of(book);
    print_list(LIST_COLUMN, format("     %-30s%s", "Name", "Lv Mana Fail"),
               {lines.begin(), std::ranges::find(lines, "")});
}

} // namespace

std::optional<int> get_spell(std::string_view do_what, int book_slot) {
    if (!has_index(inventory, book_slot)) return std::nullopt;

    // A copy, so that the list is drawn for the same book even if the slot changes during the
    // prompt.
    const object_type book = inventory[book_slot];
    // The count also sets the last letter on offer, so the known spells have to come first in a
    // book.
    const auto count = static_cast<int>(std::ranges::count_if(lines_of(book), is_known));
    if (!count) return std::nullopt;

    const auto upper_case_chooses_too = [count](int key, ListMenu& menu) {
        const auto line = lettered_entry(to_lower(key), count);
        if (line) menu.answer(line);
        return line.has_value();
    };
    const char* noun = p_ptr->ghost ? "power" : "spell";
    return ask_list({.text = strnfmt(PROMPT_SIZE, "(%^ss %c-%c, *=List, ESC=exit) %^s which %s? ", noun, 'a',
                                     last_letter(count), do_what, noun),
                     .draw = [&book] { print_spells(book); },
                     .own_key = upper_case_chooses_too});
}

void show_browse(const object_type& book) {
    const MenuScreen menu;
    print_spells(book);
    clear_topline_forced();
    put_str("[Press any key to continue]", 0, 23);
    inkey();
}

void do_ghost() {
    // For a ghost lines_of ignores the book, so slot 0 serves only to get past the check of the
    // inventory.
    if (const auto power = get_spell("use", 0)) Send_ghost(*power);
}
