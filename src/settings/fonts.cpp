/*
 * Lets the player change the font and visibility of each window. do_cmd_options_fonts reads the
 * font folder once and sorts it into two lists, then edit_windows draws, takes a key and acts on
 * it until ESCAPE. Changes go straight to window_hooks, and every redraw reads the names back from
 * there, so the only state kept here is the selected row. Without a normal font the screen does
 * not open.
 */
#include "settings/fonts.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/keymap.h"
#include "console/line_editor.h"
#include "console/print.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "model/options.h"
#include "model/windows.h"
#include "model/world.h"
#include "platform/files.h"
#include "platform/library.h"
#include "term/term.h"
#include "term/window_hooks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr size_t MAX_FONTS = 50;
constexpr int MAX_TYPED_NAME = 159;
constexpr int PROMPT_ROW = 20;

/// File names. The fonts that begin with 'g' hold map graphics, and are not among the normal ones.
struct Fonts {
    std::vector<std::string> normal; // the smallest first
    std::vector<std::string> all;    // in name order
};

/// Names begin with the width of a cell, so "8X13" has to sort as "08X13" to come before "10X20".
int font_name_cmp(const std::string& a, const std::string& b) {
    const auto padded = [](const std::string& name) { return leading_number(name) <= 9 ? '0' + name : name; };
    return padded(a).compare(padded(b));
}

/// File systems list a folder in orders of their own; in name order, '+' and '-' step the same way on all of them.
std::vector<std::string> in_name_order(std::vector<std::string> files) {
    // Compares lower-case copies, while the names themselves keep their case.
    std::ranges::sort(files, {}, lower_case);
    return files;
}

Fonts fonts_among(const std::vector<std::string>& files) {
    Fonts fonts;
    for (const std::string& file : in_name_order(files)) {
        const std::string lower = lower_case(file);
        if (!contains(lower, ".fon")) continue;
        // Each list has its own limit, so many graphics fonts cannot crowd out the normal ones.
        // The order of the files decides which are kept, before the sort by size.
        if (fonts.all.size() < MAX_FONTS) fonts.all.push_back(file);
        if (fonts.normal.size() < MAX_FONTS && !lower.starts_with('g')) fonts.normal.push_back(file);
    }
    // Only the normal list is sorted again by cell width; the other stays in name order.
    std::ranges::sort(fonts.normal, [](const auto& a, const auto& b) { return font_name_cmp(a, b) < 0; });
    return fonts;
}

void draw_windows(int cursor) {
    put_str(
        "  (<\377ydir\377w>, \377yv\377w (visibility), \377y-\377w/\377y+\377w (smaller/bigger), \377yENTER\377w (enter font name), \377yESC\377w)",
        0, 0);
    for (int window = 0; window < TERM_COUNT; window++) {
        const int row = 3 + window;
        const uint8_t attr = c_cfg.use_color && window == cursor ? TERM_L_BLUE : TERM_WHITE;
        const bool dimmed = c_cfg.use_color && !window_hooks.term_get_visibility(window);
        c_put_str(attr, cav_term_name[window], row, 1);
        // Padding to 59 columns lets a short name wipe out a longer one drawn there before. A
        // hidden window's font name is dark even on the selected row.
        c_put_str(dimmed ? uint8_t{TERM_L_DARK} : attr, format("%-59.59s", window_hooks.get_font_name(window)), row,
                  20);
    }
    hide_cursor();
}

void step_font(const Fonts& fonts, int window, int step) {
    // Only a window that shows the minimap can step to the graphics fonts.
    const auto& list = window_flag[window] & PW_MINIMAP ? fonts.all : fonts.normal;
    // The hook's name may include a folder, while the lists hold bare file names.
    const std::string current = extract_file_name(window_hooks.get_font_name(window));

    for (int i = 0; i < std::ssize(list); i++) {
        // There is no wrapping: in a list of 3, a step of +1 from index 2 does nothing. The same
        // goes for a current font that is not in the list.
        if (has_index(list, i + step) && equal_ignoring_case(list[i], current)) {
            return window_hooks.set_font_name(window, list[i + step]);
        }
    }
}

void ask_font(int window) {
    c_put_str(TERM_L_GREEN, "Enter a font name:", PROMPT_ROW, 0);
    const std::string name = ask_at(PROMPT_ROW + 1, 0, MAX_TYPED_NAME).value_or("");
    clear_from(PROMPT_ROW);
    if (!name.empty()) window_hooks.set_font_name(window, name);
}

void toggle_visibility(int window) {
    // The first window's visibility cannot be changed.
    if (window == 0) return;
    window_hooks.term_toggle_visibility(window);
    c_put_str(TERM_YELLOW, "-- Changes to window visibilities require a restart of the client --", 15, 0);
}

void edit_windows(const Fonts& fonts) {
    Term_clear();
    for (int window = 0;;) {
        draw_windows(window);
        const int key = inkey();
        // These shared keys are dealt with before the switch, and would otherwise ring the bell or
        // move the selection.
        if (screenshot_or_chat_key(key)) continue;

        switch (key) {
        case ESCAPE: return;
        case '+': step_font(fonts, window, +1); break;
        case '-': step_font(fonts, window, -1); break;
        case '\r': ask_font(window); break;
        case 'v': toggle_visibility(window); break;
        default:
            if (const int dir = key_direction(key)) {
                // Only the vertical part of the direction counts.
                window = step_around(window, ddy[dir], TERM_COUNT);
            } else {
                bell();
            }
        }
    }
}

} // namespace

void do_cmd_options_fonts() {
    const std::string directory = path_build(CAVRUND_DIR_XTRA, "font");
    const auto files = list_directory(directory);
    // A folder that cannot be read and one without normal fonts give different messages.
    if (!files) return c_msg_format("Couldn't open fonts directory (%s).", directory);

    const Fonts fonts = fonts_among(*files);
    if (fonts.normal.empty()) return c_msg_format("No .fon font files found in directory (%s).", directory);

    edit_windows(fonts);
}
