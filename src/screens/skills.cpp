/*
 * Lets the player walk through the skill table, fold its branches and spend points. Keys move the
 * selection and the first visible row freely, even one step past an end, and follow_selection must
 * run after each of them to bring both back into range before the next drawing. Folding is applied
 * here and reported to the server; spending a point is only requested.
 */
#include "screens/skills.h"

#include "console/inkey.h"
#include "console/menu_screen.h"
#include "core/scoped_value.h"
#include "dialogs/shared_keys.h"
#include "dialogs/text_fields.h"
#include "model/player.h"
#include "net/senders.h"
#include "term/saved_screens.h"
#include "view/skill_tree.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int EVERY_SKILL = -1;

// An empty table gives 0 and not -1, which keeps the bounds of the clamps in order.
int last_row(const SkillsPage& page) { return std::max<int>(std::ssize(page.table) - 1, 0); }

void go_to_row(SkillsPage& page, int64_t row) {
    page.sel = page.start = static_cast<int>(std::clamp<int64_t>(row, 0, last_row(page)));
}

void go_to_end(SkillsPage& page) {
    page.sel = last_row(page);
    // The last row lands at the bottom: with 50 rows and a height of 20, the page starts at row
    // 30.
    page.start = std::max(page.sel + 1 - skills_page_height(), 0);
}

void ask_row(SkillsPage& page) {
    const ScopedValue keep_redraws_off_the_field(topline_icky, true);
    if (const auto line = ask_line_number(page.table.size(), LINE_NUMBER_FIELD, "1")) {
        go_to_row(page, int64_t{*line} - 1);
    }
}

// Stops at the ends where single steps wrap: with 50 rows and a height of 20, row 45 goes to 49.
void turn_page(SkillsPage& page, int direction) {
    for (int* row : {&page.sel, &page.start}) {
        *row = std::clamp(*row + direction * skills_page_height(), 0, last_row(page));
    }
}

void toggle_fold(SkillsPage& page) {
    // Copied first, because the row goes away when the table is replaced below.
    const int skill = page.table[page.sel].skill;
    const bool unfolded = !p_ptr->s_info[skill].dev;
    p_ptr->s_info[skill].dev = unfolded;
    page.table = init_table(false);
    Send_skill_dev(skill, unfolded);
}

void fold_every_row(SkillsPage& page, bool unfolded) {
    for (const SkillRow& row : page.table) {
        p_ptr->s_info[row.skill].dev = unfolded;
        Send_skill_dev(EVERY_SKILL, unfolded);
    }
    // Replaced only after the loop, which walks the old table.
    page.table = init_table(false);
    if (!unfolded) go_to_row(page, 0);
}

void take_key(SkillsPage& page, int key) {
    switch (key) {
    case '\r': toggle_fold(page); break;
    case 'c': fold_every_row(page, false); break;
    case 'o': fold_every_row(page, true); break;
    case 'g': go_to_row(page, 0); break;
    case 'G': go_to_end(page); break;
    case '#': ask_row(page); break;
    case 'n':
    case ' ': turn_page(page, 1); break;
    case 'p':
    case 'b': turn_page(page, -1); break;
    case '2':
    case 'j': page.sel++; break;
    case '8':
    case 'k': page.sel--; break;
    case '6':
    case 'l': Send_skill_mod(page.table[page.sel].skill); break;
    }
}

/// Wraps the selection around the ends, and scrolls it into view.
void follow_selection(SkillsPage& page) {
    if (page.sel < 0) page.sel = last_row(page);
    if (page.sel > last_row(page)) page.sel = 0;
    // Moves the page as little as possible: with a height of 20, selection 25 and start 0 give
    // start 6, which shows rows 6 to 25.
    page.start = std::clamp(page.start, page.sel + 1 - skills_page_height(), page.sel);
}

} // namespace

void do_cmd_skill() {
    const MenuScreen menu;
    SkillsPage page{.table = init_table(false), .level = screen_depth()};
    // Lets other code reach the page while it is open. Declared after the page, it ends before the
    // page does.
    const ScopedValue open(open_skills_page, &page);

    for (;;) {
        print_skills(page);
        const int key = inkey();
        if (is_leave_key(key)) return;
        // take_key indexes the table without a check, so an empty one must not get that far.
        if (screenshot_or_chat_key(key) || page.table.empty()) continue;

        take_key(page, key);
        follow_selection(page);
    }
}
