/*
 * Builds the character dump as one string, section by section, and hands it to write_dump. The
 * sheet sections are drawn on the terminal and read back from its cells, while the other sections
 * come from the model's tables, the message log and the main screen.
 */
#include "files/character_dump.h"

#include "core/format.h"
#include "core/text.h"
#include "files/dump_file.h"
#include "files/message_log.h"
#include "model/items.h"
#include "model/messages.h"
#include "model/uniques.h"
#include "model/windows.h"
#include "term/saved_screens.h"
#include "view/character_sheet.h"
#include "view/skill_tree.h"

#include <algorithm>
#include <string>

namespace {

constexpr int LAST_MESSAGES = 50;

// Both ends are included, and rows below the screen are left out: 1 to 21 on a screen of 10 rows
// gives rows 1 to 9. A zero cell becomes a blank, so that no NUL gets into the text.
std::string rows_of(const term_win& screen, int first, int last) {
    std::string text;
    for (int y = first; y <= last && y < screen.hgt; y++) {
        for (const Cell& cell : screen.row(y)) text += cell.ch ? cell.ch : ' ';
        text += '\n';
    }
    return text;
}

std::string sheet_rows(SheetPage page, int first, int last) {
    // Lives until the function returns, thus until after the rows have been copied from the drawn
    // page.
    const SavedScreen saved;
    display_player(page);
    return rows_of(Term->scr, first, last);
}

std::string item_line(int slot) { return format("%c) %s\n", index_to_label(slot), inventory_name[slot]); }

std::string equipment() {
    std::string text;
    // Every slot gets a line here, even an unused one, whereas pack() leaves out slots without an
    // item.
    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) text += item_line(slot);
    return text;
}

std::string pack() {
    std::string text;
    for (int slot = 0; slot < INVEN_PACK; slot++) {
        const std::string& name = inventory_name[slot];
        if (!name.empty() && !prefix(name, "(nothing)")) text += item_line(slot);
    }
    return text;
}

std::string unique_kills() {
    std::string text;
    // Assisted kills do not count here, so a player with assists alone gets this sentence and then
    // the list of assists.
    if (std::ranges::count(r_unique, UNIQUE_SLAIN) == 0) text = "You have not slain any unique monsters yourself.\n";
    for (int i = 0; i < MAX_UNIQUES; i++) {
        if (r_unique[i] == UNIQUE_SLAIN) text += format("You have slain %s.\n", r_unique_name[i]);
        if (r_unique[i] == UNIQUE_ASSISTED) text += format("You have assisted in slaying %s.\n", r_unique_name[i]);
    }
    return text;
}

} // namespace

bool file_character(std::string_view name) {
    std::string text = sheet_rows(SHEET_ABILITIES, 1, 21);
    text += sheet_rows(SHEET_HISTORY, 14, 18);
    text += "\n  [Skill Chart]\n" + dump_skills() + "\n\n";
    text += "  [Character Equipment]\n\n" + equipment() + "\n\n";
    text += "  [Character Inventory]\n\n" + pack() + "\n\n";
    text += "  [Last Messages]\n\n" + dump_messages_aux(LAST_MESSAGES, ALL_MESSAGES, true) + "\n";
    // Row 0 of the main screen is left out.
    text += "  [Surroundings]\n\n" + rows_of(main_screen(), 1, main_screen().hgt - 1) + "\n\n";
    text += "  [Unique Monsters]\n\n" + unique_kills() + "\n\n";
    return write_dump(name, "Character", text);
}
