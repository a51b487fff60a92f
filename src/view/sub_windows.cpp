/*
 * Carries out the redraws that other code has asked for. A request is either a flag of its own,
 * for skills and the store, or a bit in p_ptr->window. window_stuff takes each bit and passes the
 * matching view to fix_windows, which draws it in turn on each open terminal that shows it.
 */
#include "view/sub_windows.h"

#include "core/text.h"
#include "model/messages.h"
#include "model/player.h"
#include "model/skills.h"
#include "model/store.h"
#include "model/windows.h"
#include "term/term.h"
#include "view/character_sheet.h"
#include "view/item_lists.h"
#include "view/lagometer.h"
#include "view/skill_tree.h"
#include "view/store_page.h"

#include <cstdint>
#include <string_view>

namespace {

/// Draws a view in every window that shows it.
void fix_windows(uint32_t views, auto draw) {
    for (int i = 0; i < TERM_COUNT; i++) {
        if (!cav_term[i] || !(window_flag[i] & views)) continue;
        // Makes this terminal the current one, Term, for the rest of the pass; drawing and
        // Term_fresh both depend on it.
        const ActiveTerm active(cav_term[i]);
        draw(window_flag[i]);
        Term_fresh();
    }
}

std::string_view message_for(uint32_t views, int age) {
    // Chat wins if a window has both flags.
    if (views & PW_MSG_CHAT) return message_str_chat(age);
    if (views & PW_MSG_NOCHAT) return message_str_msgnochat(age);

    return without_leading(message_str(age), MARK_CHAT_LINE);
}

void display_messages(uint32_t views) {
    for (int age = 0; age < Term->hgt; age++) {
        // The newest message is at the bottom: in a window 24 rows high, age 0 goes to row 23.
        const int row = Term->hgt - 1 - age;
        Term_putstr(0, row, -1, TERM_WHITE, message_for(views, age));
        // Clears what a longer message left behind the new one.
        Term_erase(Term_locate().x, row);
    }
}

void fix_inven() {
    fix_windows(PW_INVEN, [](uint32_t) { display_inven(); });
}

void fix_equip() {
    fix_windows(PW_EQUIP, [](uint32_t) { display_equip(); });
}

void fix_player() {
    fix_windows(PW_CHARACTER, [](uint32_t) { display_player(csheet_page); });
}

void fix_message() { fix_windows(PW_MESSAGES, display_messages); }

void fix_lagometer() {
    fix_windows(PW_LAGOMETER, [](uint32_t) { display_lagometer(false); });
}

/// Whether any of the views waits to be drawn; it no longer does afterwards.
bool take_pending(uint32_t views) {
    const bool pending = p_ptr->window & views;
    // Cleared before the drawing starts, so a request made meanwhile is kept for the next call.
    p_ptr->window &= ~views;
    return pending;
}

} // namespace

void window_stuff() {
    if (redraw_skills) do_redraw_skills();
    // Under a menu this leaves redraw_store set, and it is tried on each call until the store is
    // uncovered.
    if (redraw_store) do_redraw_store();

    if (take_pending(PW_INVEN)) fix_inven();
    if (take_pending(PW_EQUIP)) fix_equip();
    if (take_pending(PW_CHARACTER)) fix_player();
    if (take_pending(PW_MESSAGES)) fix_message();
    if (take_pending(PW_LAGOMETER)) fix_lagometer();
}
