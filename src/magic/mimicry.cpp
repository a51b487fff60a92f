/*
 * Shows a menu of four fixed entries followed by the player's innate powers, and sends the choice
 * to the server as a number. do_mimic builds the list of powers once and uses it both for the menu
 * and for looking up the answer, so that an entry means the same power throughout. What is sent is
 * a menu entry, a form counted from FORM_BASE, or a power; a preferred immunity goes as the
 * player's own form with a direction.
 */
#include "magic/mimicry.h"

#include "console/print.h"
#include "console/prompts.h"
#include "console/targeting.h"
#include "console/top_line.h"
#include "core/features.h"
#include "core/format.h"
#include "core/text.h"
#include "dialogs/list_prompt.h"
#include "lore/lists.h"
#include "magic/innate_powers.h"
#include "model/map.h"
#include "model/options.h"
#include "model/player.h"
#include "model/skills.h"
#include "net/senders.h"
#include "term/term.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

/// The entries that come before the powers.
enum { NEXT_FORM, NEXT_FITTING_FORM, NAMED_FORM, PREFERRED_IMMUNITY, FIXED_ENTRIES };

// Indexed by the enum above, with the letters as part of the text, so a new entry means changing
// both and relettering those behind it.
constexpr std::string_view FIXED_LINES[FIXED_ENTRIES]{
    " a) Polymorph Self into next known form",
    " b) Polymorph Self into next known form with fitting extremities",
    " c) Polymorph Self into..",
    " d) Set preferred immunity",
};

// A form travels as FORM_BASE plus its number, in a signed 16-bit field.
constexpr int FORM_BASE = 20000;
constexpr int LAST_FORM = 2767;

constexpr int FIRST_ENTRY_ROW = 2;

// The powers are listed in two columns.
constexpr int FIRST_POWER_ROW = FIRST_ENTRY_ROW + FIXED_ENTRIES;
constexpr int POWERS_PER_COLUMN = 16;
constexpr int COLUMN_WIDTH = 33;
constexpr int SECOND_COLUMN = MAP_LEFT + COLUMN_WIDTH;

void send_mimic(int value, int dir = 0) { Send_activate_skill(MKEY_MIMIC_POWER, 0, value, dir, 0, 0); }

/// Indices of innate_powers.
std::vector<int> available_powers() {
    std::vector<int> powers;
    for (int power = 0; power < std::ssize(innate_powers); power++) {
        // Power 35, Cold Ball, is bit 3 of innate_spells[1].
        if ((p_ptr->innate_spells[power / 32] >> (power % 32)) & 1) powers.push_back(power);
    }
    return powers;
}

// Here place counts the powers that the player has, and is not an index of innate_powers. Place 0
// gets the letter e, and place 16 starts the second column on the same row as place 0.
void print_power(int place, const magic_type& power) {
    const int row = FIRST_POWER_ROW + place % POWERS_PER_COLUMN;
    const bool in_first_column = place < POWERS_PER_COLUMN;
    put_str(format(" %c) %-22s \377y%2d \377B%2d ", 'a' + FIXED_ENTRIES + place, power.name, innate_failure(power),
                   power.smana),
            row, in_first_column ? MAP_LEFT : SECOND_COLUMN);
    // Wipes what an earlier screen left on the right. It does not hurt the second column, because
    // places are printed in rising order and that column is filled afterwards.
    if (in_first_column) Term_erase(SECOND_COLUMN, row, COLUMN_WIDTH);
}

void print_mimic_spells(const std::vector<int>& powers) {
    print_rows(MAP_LEFT, {format("    %-20s%-6s%s", "Name", "Fail%", "Cost")});
    for (int entry = 0; entry < FIXED_ENTRIES; entry++) {
        c_prt(TERM_L_WHITE, FIXED_LINES[entry], FIRST_ENTRY_ROW + entry, MAP_LEFT);
    }

    const int listed = std::min<int>(powers.size(), 2 * POWERS_PER_COLUMN);
    for (int place = 0; place < listed; place++) print_power(place, innate_powers[powers[place]]);

    Term_erase(MAP_LEFT, FIRST_POWER_ROW + std::min(listed, POWERS_PER_COLUMN));
    if (listed > POWERS_PER_COLUMN) Term_erase(SECOND_COLUMN + 2, FIRST_POWER_ROW + listed - POWERS_PER_COLUMN);
}

std::optional<int> get_mimic_spell(const std::vector<int>& powers) {
    // Only the powers are given as names to search, and first_entry accounts for the fixed entries
    // in front, so the first power is entry 4.
    NameSearch search{.prompt = "Power? ", .first_entry = FIXED_ENTRIES};
    for (int power : powers) search.names.push_back(innate_powers[power].name);

    const int count = FIXED_ENTRIES + static_cast<int>(powers.size());
    return ask_list(
        {.text = format("(Powers %c-%c, *=List, @=Name, ESC=exit) use which power? ", 'a', last_letter(count)),
         .count = count,
         .draw = [&powers] { print_mimic_spells(powers); },
         .search = search});
}

std::optional<int> form_named(std::string_view name) {
    if (monster_list.empty()) {
        c_msg_print("Cannot specify monster by name: File lib/game/r_info.txt not found!");
        return std::nullopt;
    }
    name = without_leading(name, '@');
    for (const MonsterEntry& monster : monster_list) {
        if (equal_ignoring_case(monster.name, name)) return monster.code;
    }

    c_msg_print("Form not found. Make sure the file lib/game/r_info.txt is up to date.");
    return std::nullopt;
}

void polymorph_into_named_form() {
    const auto text = get_string("Which form (name or number; 0 for player) ? ", 40);
    if (!text || text->empty()) return;

    // A number needs no monster list, so it works even when the file was not found. The empty text
    // had to be turned away above, since all_of would accept it as a number.
    const auto form = std::ranges::all_of(*text, is_digit) ? leading_number(*text) : form_named(*text);
    if (form && *form >= 0 && *form <= LAST_FORM) send_mimic(FORM_BASE + *form);
}

void print_immunities() {
    print_rows(15, {"     Immunity", "a) Check (view current preference, don't set it)",
                    "b) None (pick randomly each time)", "c) Lightning", "d) Frost", "e) Acid", "f) Fire", "g) Poison",
                    "h) Water"});
}

void prefer_immunity() {
    if (!server_has(feature::preferred_immunity)) {
        return c_msg_print("Server version too old - this feature is not available.");
    }

    // These must stay in the order of the letters in print_immunities, since the place is what
    // gets sent: Frost is entry 3 and travels as 4.
    const NameSearch search{.prompt = "Immunity? ",
                            .names = {"Check", "None", "Lightning", "Frost", "Acid", "Fire", "Poison", "Water"},
                            .length = 49};
    const auto immunity = ask_list({.text = "(Immunities a-h, *=List, @=Name, ESC=exit) Prefer which immunity? ",
                                    .count = static_cast<int>(search.names.size()),
                                    .draw = print_immunities,
                                    .search = search});

    // It travels as the direction of a change into the player's own form, where 0 means a real change.
    if (immunity) send_mimic(FORM_BASE, *immunity + 1);
}

void use_power(int power) {
    // Old servers ask for the direction themselves, and count the powers from one higher.
    if (!server_has(feature::mimic_directions)) return send_mimic(FIXED_ENTRIES + power);

    const std::optional<int> dir = innate_powers[power].uses_dir ? get_dir() : 0;
    // Breathe Acid, power 8, goes out as 11 here and as 12 to an old server. Shriek goes out as 3,
    // which is free because the immunity entry with that number is sent as FORM_BASE instead.
    if (dir) send_mimic(FIXED_ENTRIES + power - 1, *dir);
}

} // namespace

void do_mimic() {
    const std::vector<int> powers = available_powers();
    const auto entry = get_mimic_spell(powers);
    if (!entry) return;
    // Only the plain change to the next form is confirmed, and only with the option set; a refusal
    // sends nothing.
    if (*entry == NEXT_FORM && c_cfg.other_query_flag && !get_check2("Really change the form?", false)) return;

    switch (*entry) {
    case NEXT_FORM:
    case NEXT_FITTING_FORM: return send_mimic(*entry);
    case NAMED_FORM: return polymorph_into_named_form();
    case PREFERRED_IMMUNITY: return prefer_immunity();
    default: return use_power(powers[*entry - FIXED_ENTRIES]);
    }
}
