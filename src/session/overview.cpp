/*
 * Draws the account's characters on one screen and turns the player's next valid key into a name.
 * choose_character draws once, then ask_for_character loops until a key picks a listed character,
 * starts a new one or quits, and the result goes to cname. Rows below the list are derived from
 * max_cpa(), so commands and prompts move down on servers with more slots. The list must not be
 * longer than max_cpa(), because free slots are counted by subtraction.
 */
#include "session/overview.h"

#include "console/inkey.h"
#include "console/line_editor.h"
#include "console/print.h"
#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"
#include "model/account.h"
#include "model/character.h"
#include "model/server.h"
#include "session/random_name.h"
#include "term/term.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using CharacterList = std::span<const ListedCharacter>;

constexpr int FIRST_SLOT_ROW = 4;
constexpr int ORDINARY_SLOTS = 8;

int ordinary_slots() { return is_ironman_server() ? 1 : ORDINARY_SLOTS; }

/// The dedicated slots, which come on top of the ordinary ones.
int max_cpa_plus() { return s_DED_IDDC + s_DED_PVP; }

// Gap 0 is the first row after the last slot. With 8 ordinary and 1 dedicated slot, a gap of 1
// gives 4 + 9 + 1 = 14.
int row_below_slots(int gap) { return FIRST_SLOT_ROW + max_cpa() + gap; }
bool has_free_slot(CharacterList list) { return std::ssize(list) < max_cpa(); }

bool has_mode(CharacterList list, int mode) {
    return std::ranges::any_of(list, [mode](const ListedCharacter& listed) { return listed.mode & mode; });
}

bool offers_dedicated_slot(CharacterList list) {
    return max_cpa_plus() && !(has_mode(list, BIRTH_DED_PVP) && has_mode(list, BIRTH_DED_IDDC));
}

// The first flag of each pair wins, because both texts share a row: ARCADE before RPG on row 21,
// TEST before FUN on row 22.
void show_server_type() {
    const auto note = [](std::string_view text, int row) { c_put_str(TERM_SLATE, text, row, 10); };

    if (s_ARCADE) {
        note("The server is running 'ARCADE_SERVER' settings.", 21);
    } else if (s_RPG) {
        note("The server is running 'IRONMAN_SERVER' settings.", 21);
    }

    if (s_TEST) {
        note("The server is running 'TEST_SERVER' settings.", 22);
    } else if (s_FUN) {
        note("The server is running 'FUN_SERVER' settings.", 22);
    }

    if (s_PARTY) note("This server is running 'PARTY_SERVER' settings.", 23);
}

std::string limit_text() {
    if (is_ironman_server()) return "(You can create only ONE characters at a time to play with)";
    if (!max_cpa_plus()) return format("(You can create up to %d different characters to play with)", ordinary_slots());
    return format("(You can create up to %d+%d different characters to play with)", ordinary_slots(), max_cpa_plus());
}

// Slot 0 is 'a' on row 4, slot 1 is 'b' on row 5. The line limit counts the bytes of the colour
// escape too. Mode and location are put at fixed columns after the line, over whatever it has left
// there.
void show_character(const ListedCharacter& listed, int slot) {
    constexpr size_t LINE_LENGTH = 82;

    const int row = FIRST_SLOT_ROW + slot;
    const std::string line = format("%c) %s%s the level %d %s %s", 'a' + slot, listed.colour, listed.name, listed.level,
                                    title_of(race_info, listed.race), title_of(class_info, listed.pclass));
    put_str(cut(line, LINE_LENGTH), row, 3);
    if (listed.mode & BIRTH_DED_PVP) put_str(listed.colour + "PVP", row, 52);
    if (listed.mode & BIRTH_DED_IDDC) put_str(listed.colour + "IDDC", row, 52);
    if (!listed.location.empty()) put_str(listed.colour + listed.location, row, 57);
}

// Dedicated labels are pushed first and so end up lowest. With 8+2 slots and 3 ordinary
// characters, 7 labels fill rows 13 up to 7, with PvP on 13 and IDDC on 12, while the characters
// hold rows 4 to 6.
void show_free_slots(CharacterList list) {
    std::vector<std::string_view> labels; // from the bottom up
    if (s_DED_IDDC && s_DED_PVP) {
        if (!has_mode(list, BIRTH_DED_PVP)) labels.push_back("<free PvP-exclusive slot>");
        if (!has_mode(list, BIRTH_DED_IDDC)) labels.push_back("<free IDDC-exclusive slot>");
    }
    // Pads with ordinary labels, or drops labels that have no slot left. The subtraction is
    // unsigned and would wrap to a huge size if the list were longer than max_cpa().
    labels.resize(max_cpa() - list.size(), "<free slot>");

    for (int row = row_below_slots(0); std::string_view label : labels) c_put_str(TERM_SLATE, label, --row, 3);
}

void show_commands(CharacterList list) {
    const auto command = [](std::string_view text, int gap) { c_put_str(TERM_L_GREEN, text, row_below_slots(gap), 2); };

    if (has_free_slot(list)) {
        command("N) Create a new character", 1);
        if (offers_dedicated_slot(list)) command("E) Create a new slot-exclusive character (IDDC or PvP only)", 2);
    } else {
        command(format("(Maximum of %d character reached.", max_cpa()), 1);
        command(" Get rid of one (suicide) before creating another.)", 2);
    }
    command("Q) Quit the game", 7);
}

void show_overview(CharacterList list) {
    Term_clear();
    show_server_type();
    c_put_str(TERM_L_GREEN, "Character Overview", 0, 30);
    c_put_str(TERM_L_GREEN, limit_text(), 1, 10);
    c_put_str(TERM_L_GREEN, "Choose an existing character:", 3, 2);
    for (int slot = 0; const ListedCharacter& listed : list) show_character(listed, slot++);
    show_free_slots(list);
    show_commands(list);
}

// An empty entry brings the prompt back with a random name filled in, so the result has at least
// one letter to capitalise.
std::string ask_new_name() {
    constexpr int NAME_LENGTH = 15;

    c_put_str(TERM_SLATE, "(ESC to pick a random name)", row_below_slots(5), 3);
    for (std::string name = cname.empty() ? nick : cname;; name = create_random_name()) {
        c_put_str(TERM_YELLOW, "New name: ", row_below_slots(4), 3);
        askfor_aux(name, NAME_LENGTH);
        if (name.empty()) continue;

        name[0] = to_upper(name[0]);
        return name;
    }
}

// Characters answer to small letters and commands to capitals, so no key means both. Any other key
// is ignored.
std::string ask_for_character(CharacterList list) {
    for (;;) {
        const int key = inkey();
        if (key == 'Q') quit();
        if (has_index(list, key - 'a')) return list[key - 'a'].name;

        // A server without a slot that is free for it is not asked for a slot-exclusive character.
        if ((key == 'N' || (key == 'E' && offers_dedicated_slot(list))) && has_free_slot(list)) {
            // Creation keeps the one that fits the chosen mode.
            if (key == 'E') character.sex |= BIRTH_DED_IDDC | BIRTH_DED_PVP;
            return ask_new_name();
        }
    }
}

} // namespace

// Runs from 1, on an ironman server without dedicated slots, to 8 + 2 = 10.
int max_cpa() { return ordinary_slots() + max_cpa_plus(); }

void choose_character(CharacterList list) {
    show_overview(list);
    cname = ask_for_character(list);
    Term_clear();
}
