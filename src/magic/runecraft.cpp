/*
 * Leads the player through composing a runespell and sends the result to the server. do_runespell
 * asks in turn for elements, imperative and form, then for a direction and an item where the spell
 * needs them. Each list depends on the earlier answers, which are handed on as flag words, so the
 * order of the questions matters. The three table prompts share ask_flag, where 0 means that
 * nothing was chosen. Nothing is sent until the last question is answered.
 */
#include "magic/runecraft.h"

#include "console/targeting.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "dialogs/item_prompt.h"
#include "dialogs/list_prompt.h"
#include "magic/rune_lists.h"
#include "model/item_filter.h"
#include "model/map.h"
#include "model/runespell.h"
#include "model/skills.h"
#include "net/senders.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The most picks, not the number required: one element is enough for a spell.
constexpr int MAX_ELEMENTS = 2;

constexpr ItemPrompt SIGIL_BEARER{
    .text = "Place a rune on which item? ", .mode = ITEM_MODE_EQUIP, .filter = item_tester_hook_sigil};

/// The flag of the chosen entry of a rune table, or 0. The letter after the last, and what `leaves`, choose nothing.
uint16_t ask_flag(const auto& table, std::string_view prompt, bool (*leaves)(int key), std::function<void()> draw) {
    const int last = last_letter(table.size());
    const auto leaving_key = [=](int key, ListMenu& menu) {
        // A key that is neither the letter after the last entry nor accepted by `leaves` is handed
        // back to the menu, which may still take it as a choice.
        if (key != last + 1 && !leaves(key)) return false;
        menu.answer(std::nullopt);
        return true;
    };
    // `prompt` is itself a format and must hold two %c, for the first and the last letter.
    const auto entry = ask_list({.text = format(prompt, 'a', last),
                                 .count = static_cast<int>(table.size()),
                                 .draw = draw,
                                 .own_key = leaving_key});
    return entry ? table[*entry].flag : 0;
}

bool ends_elements(int key) { return is_one_of(key, "\rq"); }
bool is_no_letter(int key) { return !is_lower(key); }

// Elements picked so far are shown in 'U', the others in 'G'.
void rcraft_print_elements(uint16_t chosen) {
    std::vector<std::string> lines;
    for (const r_element& element : r_elements) {
        lines.push_back(format("\377%c%c) %-11s", chosen & element.flag ? 'U' : 'G', 'a' + lines.size(), element.name));
    }
    print_list(MAP_LEFT, "   Element", lines);
}

void rcraft_print_imperatives(uint16_t elements) {
    print_list(MAP_LEFT, IMPERATIVE_LIST_HEADING, imperative_lines(elements));
}

void rcraft_print_types(uint16_t elements, uint16_t imperative) {
    print_list(MAP_LEFT, FORM_LIST_HEADING, form_lines(elements, imperative, FormListFor::casting));
}

// `chosen` only colours the list; an element that is already in it can be picked again.
uint16_t rcraft_get_element(uint16_t chosen) {
    return ask_flag(r_elements, "(Elements %c-%c, *=List, ESC=exit, ENTER=done) Which component runes? ", ends_elements,
                    [=] { rcraft_print_elements(chosen); });
}

uint16_t rcraft_get_imperative(uint16_t elements) {
    return ask_flag(r_imperatives, "(Imperative %c-%c, *=List, ESC=exit) Which spell modifier? ", is_no_letter,
                    [=] { rcraft_print_imperatives(elements); });
}

uint16_t rcraft_get_type(uint16_t elements, uint16_t imperative) {
    return ask_flag(r_types, "(Form %c-%c, *=List, ESC=exit) Which spell type? ", is_no_letter,
                    [=] { rcraft_print_types(elements, imperative); });
}

uint16_t ask_elements() {
    uint16_t elements = 0;
    for (int picked = 0; picked < MAX_ELEMENTS; picked++) {
        const uint16_t element = rcraft_get_element(elements);
        // A 0 ends the picking but keeps what was chosen before it. Picking the same element twice
        // uses up both turns and leaves a single flag.
        if (!element) break;
        elements |= element;
    }
    return elements;
}

} // namespace

void do_runespell() {
    const uint16_t elements = ask_elements();
    if (!elements) return;
    const uint16_t imperative = rcraft_get_imperative(elements);
    if (!imperative) return;
    const uint16_t form = rcraft_get_type(elements, imperative);
    if (!form) return;

    // Imperative and form travel in one word, so the flags of the two tables must not overlap.
    const uint16_t modifiers = imperative | form;
    // A spell that needs no direction gets 0, which is a present value and so passes the test
    // below. Only an empty answer from get_dir gives the spell up.
    const std::optional<int> dir = rspell_needs_direction(elements, modifiers) ? get_dir() : 0;
    if (!dir) return;
    // Only the sigil form asks for an item. For other forms slot 0 fills the argument, and the
    // choice has to count as made for the spell to be sent.
    const ItemChoice item = form == r_types[FORM_SIGIL].flag ? ask_item(SIGIL_BEARER) : ItemChoice{0};
    if (item) Send_activate_skill(MKEY_RUNECRAFT, elements, modifiers, *dir, *item, 0);
}
