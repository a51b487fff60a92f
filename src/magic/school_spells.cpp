/*
 * Lets the player pick a spell from a school book, or browse one, with the scripts supplying the
 * spells and drawing the lists. get_school_spell settles the book first, then the spell, and
 * checks with may_cast before it gives an answer. A search by name in the book prompt finds both
 * at once; the spell then travels through hack_force_spell and the second prompt is skipped.
 * browse_school_spell only shows descriptions and chooses nothing.
 */
#include "magic/school_spells.h"

#include "audio/mixer_settings.h"
#include "audio/sound.h"
#include "console/alerts.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "dialogs/item_prompt.h"
#include "dialogs/list_prompt.h"
#include "model/items.h"
#include "script/host.h"
#include "term/saved_screens.h"

#include <algorithm>
#include <string>

namespace {

constexpr size_t PROMPT_SIZE = 78;
// Spells are picked by a single letter, so a list cannot offer more than this.
constexpr int LETTERS = 26;
constexpr std::string_view NO_SPELLS_PROMPT = "No spells available - ESC=exit";

/// A book as the scripts know it. Its spells are counted from 0.
struct SchoolBook {
    int item;
    int sval;
    int pval;

    int spell_count() const {
        // Keeps whatever the script answers within 0 to 26, so that each position has a letter.
        return std::clamp(exec_lua(format("return book_spells_num2(%d, %d)", item, sval)), 0, LETTERS);
    }

    int spell_at(int position) const {
        return exec_lua(format("return spell_x2(%d, %d, %d, %d)", item, sval, pval, position));
    }

    /// Gives the row below the list.
    int print() const { return exec_lua(format("return print_book2(0, %d, %d, %d)", item, sval, pval)); }

    // `row` should be the one that print() gave, so that the text starts below the list.
    void print_description(int position, int row) const {
        exec_lua(format("print_spell_desc(spell_x2(%d, %d, %d, %d), %d)", item, sval, pval, position, row));
    }
};

/// The item prompt passes on only a slot, so its '@' leaves the spell that it found here.
std::optional<int> hack_force_spell;

// Gives the prompt the book's slot as the chosen item. When the name is cancelled or not found,
// hack_force_spell stays as it was.
std::optional<int> get_item_hook_find_spell(bool /*inven_first*/) {
    const auto typed = get_string("Spell name? ", MAX_SHORT_TEXT, "Manathrust");
    const auto found = typed ? find_spell_named(*typed) : std::nullopt;
    if (!found) return std::nullopt;

    hack_force_spell = found->spell;
    return found->book;
}

// The slot is returned even when no book was chosen, so the caller must check it before using it
// as an index.
int ask_book(std::string_view do_what) {
    const ItemChoice book = ask_item({.text = format("%^s from which book?", do_what),
                                      .mode = PACK_BY_NAME,
                                      .tval = TV_SCHOOL_BOOK,
                                      .search = get_item_hook_find_spell});
    if (book.slot == ITEM_NONE_ELIGIBLE) c_msg_format("You have no book to %s from.", do_what);
    return book.slot;
}

/// Tells the player when the spell is beyond them.
std::optional<int> if_castable(int spell, std::string_view do_what) {
    if (may_cast(spell)) return spell;

    bell();
    c_msg_format("You may not %s that spell.", do_what);
    return std::nullopt;
}

// Small letters choose a spell and capitals describe it: 'b' answers with the spell at position 1,
// 'B' shows its description and leaves the prompt open.
std::optional<int> ask_spell(const SchoolBook& book, std::string_view do_what) {
    const int count = book.spell_count();
    int row_below_list = 0;

    const auto spell_key = [&](int key, ListMenu& menu) {
        const auto position = lettered_entry(to_lower(key), count);
        if (!position) return false;

        if (is_upper(key)) {
            // Drawing the list is what sets row_below_list, so this has to come before the
            // description is printed.
            menu.show_list();
            book.print_description(*position, row_below_list);
        } else if (const auto spell = if_castable(book.spell_at(*position), do_what)) {
            menu.answer(spell);
        }
        // A letter within the list counts as handled even when the spell was refused, so the
        // player can try another.
        return true;
    };
    const int last = last_letter(count);
    return ask_list(
        {.text = count ? strnfmt(PROMPT_SIZE, "(Spells %c-%c, Descs %c-%c, *=List, ESC=exit) %^s which spell? ", 'a',
                                 last, 'A', to_upper(last), do_what)
                       : std::string(NO_SPELLS_PROMPT),
         .draw = [&] { row_below_list = book.print(); },
         .own_key = spell_key,
         .replays_requests = false});
}

} // namespace

std::optional<SpellChoice> get_school_spell(std::string_view do_what, int item_book) {
    // A request that is replayed when the book prompt closes may come through here too.
    const ScopedValue not_searched_yet(hack_force_spell, std::nullopt);
    const int slot = item_book < 0 ? ask_book(do_what) : item_book;
    // Covers a book prompt that ended without a choice as well as an `item_book` that is no school
    // book.
    if (!has_index(inventory, slot) || inventory[slot].tval != TV_SCHOOL_BOOK) return std::nullopt;

    // A spell found by name has not been checked for castability yet, so it goes through
    // if_castable here. After a refusal there is no second prompt.
    const auto spell = hack_force_spell ? if_castable(*hack_force_spell, do_what)
                                        : ask_spell({slot, inventory[slot].sval, inventory[slot].pval}, do_what);
    if (!spell) return std::nullopt;
    return SpellChoice{slot, *spell};
}

void browse_school_spell(int item, int sval, int pval) {
    sound(sval == SV_CUSTOM_TOME ? browse_sound_idx : browsebook_sound_idx, SOUND_TYPE_COMMAND, FULL_VOLUME, 0);

    // The kind of book comes from the caller and not from the inventory, since a negative `item`
    // stands for stock.
    const SchoolBook book{item, sval, pval};
    const int count = book.spell_count();
    const std::string prompt = count ? format("(Spells %c-%c, ESC=exit) which spell? ", 'a', last_letter(count))
                                     : std::string(NO_SPELLS_PROMPT);

    const SavedScreen saved;
    book.print();
    while (const auto key = get_com(prompt)) {
        // Brings back the screen and prints the list afresh, so that a new description does not
        // mix with the one before.
        Term_restore();
        const int row_below_list = book.print();
        if (const auto position = lettered_entry(to_lower(*key), count)) {
            book.print_description(*position, row_below_list);
        } else {
            bell();
        }
    }
}
