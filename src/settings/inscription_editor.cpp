/*
 * Shows the auto-inscription rules as a table and lets the player edit, clear, load and save them
 * on the same screen. The loop in auto_inscriptions holds the selected row and sends keys to the
 * helpers. Edits go straight into the global auto_inscription_rules, so leaving with ESC undoes
 * nothing. After an edit or a load the rules are run over the inventory slots, and the redraw at
 * the end of the loop restores what the prompts overwrote.
 */
#include "settings/inscription_editor.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/labels.h"
#include "console/line_editor.h"
#include "console/menu_screen.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scoped_value.h"
#include "dialogs/inscribing.h"
#include "dialogs/text_fields.h"
#include "files/inscription_files.h"
#include "files/screenshot.h"
#include "model/inscriptions.h"
#include "model/items.h"
#include "term/term.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int RULE_COUNT = auto_inscription_rules.size();
constexpr int HELP_ROW = 21;
enum { MARKER_COLUMN = 1, LINE_COLUMN = 5, PATTERN_COLUMN = 9, TAG_COLUMN = 55 };

constexpr Label FRAME[]{
    {0, 20, TERM_L_UMBER, "*** Current Auto-Inscriptions List ***"},
    {HELP_ROW, 14, TERM_L_UMBER, "[Press 'n' for next, 'p' for previous, ESC to exit]"},
    {HELP_ROW + 1, 12, TERM_L_UMBER, "(l/s) Load/save auto-inscriptions from/to an '.ins' file"},
    {HELP_ROW + 2, 4, TERM_L_UMBER, "(e/d/c) Edit current ('?' wildcard, '!' forces)/delete current/CLEAR ALL"},
};

// Rule 0 sits on row 1 and rule 19 on row 20, so at most 20 rules fit above HELP_ROW.
int row_of(int rule) { return rule + 1; }
int rule_beside(int rule, int step) { return step_around(rule, step, RULE_COUNT); }

void draw_rules() {
    Term_clear();
    draw_labels(FRAME);
    for (int i = 0; i < RULE_COUNT; i++) {
        const auto& [match, tag] = auto_inscription_rules[i];
        // Six of the 46 bytes are colour escapes, so the bracketed pattern shows as 40 columns. It
        // starts at 5 + 4 = 9, which is PATTERN_COLUMN, and the tag lands on 9 + 40 + 6 = 55,
        // which is TAG_COLUMN. Change the widths and the columns together.
        put_str(format("%2d) %-46s      %s", i + 1, "\377s<\377w" + match + "\377s>", "\377y" + tag), row_of(i),
                LINE_COLUMN);
    }
}

int read_key_at(int rule) {
    c_put_str(TERM_ORANGE, ">>>", row_of(rule), MARKER_COLUMN);
    return inkey_without_cursor();
}

// Moving skips the full redraw, so the old marker has to be blanked here.
int move_marker(int rule, int step) {
    c_put_str(TERM_ORANGE, "   ", row_of(rule), MARKER_COLUMN);
    return rule_beside(rule, step);
}

void apply_rules_to_all() {
    for (int slot = 0; slot < INVEN_TOTAL; slot++) apply_auto_inscriptions(slot, false);
}

/// A pattern matches anywhere in a name as it is, and a final wildcard would keep it from matching at all.
std::string without_outer_wildcards(std::string pattern) {
    // For a pattern of wildcards alone the search gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    pattern.erase(pattern.find_last_not_of(RULE_WILDCARD) + 1);
    return pattern.erase(0, pattern.find_first_not_of(RULE_WILDCARD));
}

void blank_field(int row, int column, int width) { c_put_str(TERM_L_GREEN, std::string(width, ' '), row, column); }

bool edit_pattern(std::string& pattern, int row) {
    constexpr int WIDTH_WITH_BRACKETS = MAX_RULE_PATTERN + 2;

    blank_field(row, PATTERN_COLUMN, WIDTH_WITH_BRACKETS);
    const auto entry = ask_at(row, PATTERN_COLUMN + 1, MAX_RULE_PATTERN, pattern);
    if (!entry) return false;

    // This changes the global rule at once, so cancelling the tag afterwards does not bring the
    // old pattern back.
    pattern = without_outer_wildcards(*entry);
    blank_field(row, PATTERN_COLUMN, WIDTH_WITH_BRACKETS);
    put_str(pattern, row, PATTERN_COLUMN);
    return true;
}

bool edit_tag(std::string& tag, int row) {
    blank_field(row, TAG_COLUMN, MAX_RULE_TAG + 1);
    const auto entry = ask_at(row, TAG_COLUMN, MAX_RULE_TAG, tag);
    if (entry) tag = *entry;
    return entry.has_value();
}

/// True when both fields were accepted.
bool edit_rule(int rule) {
    auto& [match, tag] = auto_inscription_rules[rule];
    if (!edit_pattern(match, row_of(rule))) return false;

    const bool accepted = edit_tag(tag, row_of(rule));
    // Runs even when the tag was cancelled, because the pattern has already been replaced by then.
    apply_rules_to_all();
    return accepted;
}

std::optional<std::string> ask_rule_file(std::string_view title) {
    clear_from(HELP_ROW);
    return ask_settings_file(title, HELP_ROW + 1, TERM_WHITE, ".ins");
}

void load_rules() {
    const auto name = ask_rule_file("*** Load an .ins file ***");
    if (!name) return;

    load_auto_inscriptions(*name);
    apply_rules_to_all();
}

void save_rules() {
    if (const auto name = ask_rule_file("*** Save an .ins file ***")) save_auto_inscriptions(*name);
}

} // namespace

void auto_inscriptions() {
    const MenuScreen menu;
    const ScopedValue only_normal_macros(inkey_msg, true);

    draw_rules();
    for (int cursor = 0;;) {
        // A continue leaves the screen as it is, while a break goes on to the full redraw below.
        switch (read_key_at(cursor)) {
        case ESCAPE: return;
        case KEY_SCREENSHOT: xhtml_screenshot(); continue;
        case 'n':
        case '2': cursor = move_marker(cursor, +1); continue;
        case 'p':
        case '8': cursor = move_marker(cursor, -1); continue;
        case 'e':
        case '6':
        case '\r':
        case '\n':
            if (edit_rule(cursor)) cursor = rule_beside(cursor, +1);
            break;
        case 'd':
        // The slot stays in the table as an empty rule, so the rules after it keep their numbers.
        case KEY_BACKSPACE: auto_inscription_rules[cursor] = {}; break;
        case 'c':
            auto_inscription_rules = {};
            cursor = 0;
            break;
        case 'l': load_rules(); break;
        case 's': save_rules(); break;
        default: bell();
        }
        draw_rules();
    }
}
