/*
 * Shows the enabled options of one page and lets the player set them with single keys.
 * do_cmd_options_aux() collects their indices once, then redraws the page and reads a key until a
 * leave key comes. Values are written directly into the variables that option_info points to, so
 * leaving keeps whatever was set.
 */
#include "settings/option_page.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/print.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "term/term.h"
#include "view/immediate_options.h"

#include <optional>
#include <vector>

namespace {

constexpr int FIRST_ROW = 2;
constexpr int VALUE_COLUMN = 50;

/// Indices into option_info.
std::vector<int> options_on(OptionPage page) {
    // Indices are kept instead of copies because check_immediate_options() is told which option
    // changed by its place in option_info.
    std::vector<int> options;
    for (int i = 0; i < std::ssize(option_info); i++) {
        if (option_info[i].o_page == page && option_info[i].o_enabled) options.push_back(i);
    }
    return options;
}

void draw_page(std::string_view title, const std::vector<int>& options, int cursor) {
    put_str(
        format("%s (\377yUp/Down\377w moves, \377yy\377w/\377yn\377w sets, \377yt\377w toggles, \377yESC\377w accepts)",
               title),
        0, 0);
    for (int i = 0; i < std::ssize(options); i++) {
        const option_type& option = option_info[options[i]];
        c_prt(i == cursor ? TERM_L_BLUE : TERM_WHITE,
              format("%-49s: %s  (%s)", option.o_desc, *option.o_var ? "yes" : "no ", option.o_text), FIRST_ROW + i, 0);
    }
    // The description fills columns 0 to 48 and the colon stands in 49, so this puts the cursor
    // right before the yes or no.
    move_cursor(FIRST_ROW + cursor, VALUE_COLUMN);
}

/// The value that a key gives a switch; none for a key that sets nothing.
std::optional<bool> value_for_key(int key, bool current) {
    if (is_one_of(key, "yY6l")) return true;
    if (is_one_of(key, "nN4h")) return false;
    if (is_one_of(key, "tT5s")) return !current;
    return std::nullopt;
}

} // namespace

void do_cmd_options_aux(OptionPage page, std::string_view title) {
    const std::vector<int> options = options_on(page);
    const int count = std::ssize(options);

    Term_clear();
    for (int cursor = 0;;) {
        draw_page(title, options, cursor);
        const int key = inkey();
        if (is_leave_key(key)) return;

        // Needs a page with at least one enabled option, since an entry is read whatever the count
        // is.
        bool& value = *option_info[options[cursor]].o_var;
        // The test asks whether there is a value, not whether it is true: 'n' gives an optional
        // that holds false and still gets in here.
        if (const auto new_value = value_for_key(key, value)) {
            value = *new_value;
            check_immediate_options(options[cursor], value, true);
            // Moving on after each answer lets the player go down a page by typing y and n alone.
            cursor = step_around(cursor, +1, count);
        } else if (is_one_of(key, "\n\r 2j")) {
            cursor = step_around(cursor, +1, count);
        } else if (is_one_of(key, "-8k")) {
            cursor = step_around(cursor, -1, count);
        } else if (!screenshot_or_chat_key(key)) {
            bell();
        }
    }
}
