/*
 * Takes the player through two elements, an imperative and a form, and builds the keys that repeat
 * these choices. One Draft passes through the steps in that order. Each step appends its key and
 * sets flags, and the later lists are made from flags set earlier, so the order matters. A step
 * that returns false ends the whole chain.
 */
#include "settings/wizard_runes.h"

#include "console/print.h"
#include "core/format.h"
#include "magic/rune_lists.h"
#include "model/runespell.h"
#include "model/skills.h"
#include "settings/wizard_prompts.h"
#include "term/keys.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr int COLUMN = 10;
constexpr int HEADING_ROW = 13;

/// The spell so far, and the keys that compose it in the runecraft menus.
struct Draft {
    std::string keys = skill_menu(MKEY_RUNECRAFT);
    uint16_t elements = 0;
    uint16_t modifiers = 0;
};

void draw_elements(uint16_t chosen) {
    clear_from(HEADING_ROW + 1);
    for (int i = 0; i < std::ssize(r_elements); i++) {
        const uint8_t attr = chosen & r_elements[i].flag ? TERM_L_UMBER : TERM_L_GREEN;
        c_put_str(attr, format("%c) %s", 'a' + i, r_elements[i].name), HEADING_ROW + 2 + i, COLUMN);
    }
}

bool pick_element(Draft& draft) {
    draw_elements(draft.elements);
    // Enter is offered only once a rune is chosen, so the spell has at least one.
    const auto key = pick(draft.elements ? "abcdef\r\n" : "abcdef");
    if (!key) return false;

    if (is_enter(*key)) {
        // The raw string adds two characters, a backslash and an r, not a carriage return.
        draft.keys += R"(\r)";
    } else {
        draft.keys += *key;
        // The same rune chosen twice sets one flag, but both letters go into the keys.
        draft.elements |= r_elements[*key - 'a'].flag;
    }
    return true;
}

bool pick_elements(Draft& draft) {
    draw_lines({COLUMN, WIZARD_TEXT_ROW}, TERM_GREEN,
               {"Please choose the component runes of the spell.", "ie. Select the spell runes to combine:"});
    c_put_str(TERM_GREEN,
              "(Select the \377Usame \377grune twice or press \377sENTER \377gto cast a single rune spell!)",
              HEADING_ROW, 4);
    return pick_element(draft) && pick_element(draft);
}

void draw_list(const Lines& explanation, std::string_view heading, const Lines& entries) {
    clear_from(WIZARD_TEXT_ROW);
    draw_lines({COLUMN, WIZARD_TEXT_ROW}, TERM_GREEN, explanation);
    c_put_str(TERM_L_GREEN, heading, HEADING_ROW, COLUMN);
    draw_lines({COLUMN, HEADING_ROW + 1}, TERM_L_GREEN, entries);
}

// The letter serves as index into the table, so the lines drawn by the caller must stand in the
// table's order. Index 2 appends 'c' and adds the flag of table[2].
bool pick_modifier(Draft& draft, const auto& table) {
    const auto index = pick_index(table.size());
    if (!index) return false;

    draft.keys += static_cast<char>('a' + *index);
    draft.modifiers |= table[*index].flag;
    return true;
}

bool pick_imperative(Draft& draft) {
    draw_list({"Please choose the imperative of the spell.", "ie. Select the spell modifier:"}, IMPERATIVE_LIST_HEADING,
              imperative_lines(draft.elements));
    return pick_modifier(draft, r_imperatives);
}

bool pick_form(Draft& draft) {
    draw_list({"Please choose the form of the spell.", "ie. Select the spell type:"}, FORM_LIST_HEADING,
              form_lines(draft.elements, draft.modifiers, FormListFor::macro));
    return pick_modifier(draft, r_types);
}

} // namespace

std::optional<ActionPart> ask_runespell() {
    Draft draft;
    if (!pick_elements(draft) || !pick_imperative(draft) || !pick_form(draft)) return std::nullopt;

    // Asked last, because the form adds the final modifier flag.
    const bool needs_direction = rspell_needs_direction(draft.elements, draft.modifiers);
    return ActionPart{draft.keys, needs_direction ? ActionPart::aimed : ActionPart::plain};
}
