/*
 * Shows the character sheet and lets the player turn its pages or write it to a file. The page
 * number is shared with the sub-windows and is not reset on leaving, so the sheet opens again on
 * the page last shown.
 */
#include "screens/sheet.h"

#include "console/inkey.h"
#include "console/menu_screen.h"
#include "console/print.h"
#include "core/format.h"
#include "core/site.h"
#include "dialogs/shared_keys.h"
#include "dialogs/text_fields.h"
#include "files/character_dump.h"
#include "model/character.h"
#include "model/player.h"
#include "model/windows.h"
#include "view/character_sheet.h"
#include "view/sub_windows.h"

namespace {

void draw_sheet() {
    display_player(csheet_page);
    p_ptr->window |= PW_CHARACTER; // the sub-windows turn the page too
    window_stuff();
    prt("[ESC to quit, f to make a chardump, h to toggle history / abilities]", 22, 1);
}

// After SHEET_GRID, the last page, it starts again at SHEET_ABILITIES.
void turn_page() { csheet_page = csheet_page == SHEET_GRID ? SHEET_ABILITIES : SheetPage(csheet_page + 1); }

} // namespace

bool offer_character_dump() {
    const auto name = ask_file_name(format("Filename(you can post it to %s): ", COMMUNITY_ADDRESS), cname + ".txt");
    // The result depends on the name alone, whatever comes of the writing; the tombstone uses it
    // to decide whether to go on.
    if (name) file_character(*name);
    return name.has_value();
}

void cmd_character() {
    const MenuScreen screen;
    for (;;) {
        draw_sheet();
        switch (const int key = inkey()) {
        case ESCAPE:
        case 'q':
        case 'Q':
        case 'C': return;
        case 'h':
        case 'H': turn_page(); break;
        case 'f':
        case 'F': offer_character_dump(); break;
        default: screenshot_or_chat_key(key);
        }
    }
}
