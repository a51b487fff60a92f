/*
 * Shows the macro table in pages of one line per macro, with its modifiers, key, kind and action.
 * list_macros keeps the page number and redraws after each key, while draw_page does the
 * formatting and also sets macro__buf as it goes.
 */
#include "settings/macro_list.h"

#include "console/inkey.h"
#include "console/macros.h"
#include "console/print.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "files/key_notation.h"
#include "files/screenshot.h"
#include "settings/macro_binding.h"
#include "term/term.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int PAGE_LENGTH = 20;

struct KeyName {
    bool shift = false;
    bool control = false;
    bool alt = false;
    std::string key;
};

/// `code` follows KEY_TRIGGER_BEGIN. Pref files from other front ends spell Ctrl as 'N' and Alt as 'O'.
KeyName special_key_name(std::string_view code) {
    const auto take = [&code](std::string_view letters) {
        const bool held = !code.empty() && is_one_of(code.front(), letters);
        if (held) code.remove_prefix(1);
        return held;
    };

    KeyName name;
    // Each call strips at most one letter off the front of code, so the order of the three calls
    // is the order in which modifiers are recognised. With "SC", S counts as shift, but C is no
    // longer tested for control.
    name.control = take("CN");
    name.shift = take("S");
    name.alt = take("AO");
    name.key = ascii_to_text(skip(code, 1));
    return name;
}

KeyName key_name(std::string_view trigger) {
    // A trigger of just the one byte KEY_TRIGGER_BEGIN is treated as an ordinary key.
    if (trigger.size() > 1 && trigger.front() == KEY_TRIGGER_BEGIN) return special_key_name(trigger.substr(1));

    const std::string notation = ascii_to_text(trigger);
    if (notation.size() == 2 && notation.front() == '^') return {.control = true, .key = notation.substr(1)};
    return {.key = notation};
}

std::string line_for(const Macro& macro) {
    const KeyName name = key_name(macro.trigger);
    const char* kind = macro.kind == MacroKind::hybrid ? "HY" : macro.kind == MacroKind::command ? "C" : "";
    // The line takes 77 columns: 12 for modifiers, 10 for the key, 6 for the kind and 49 for the
    // action, which is cut to fit.
    return format("%3s %3s %3s %-9.9s [%-2s]  %-49.49s", name.shift ? "SHF" : "", name.control ? "CTL" : "",
                  name.alt ? "ALT" : "", name.key, kind, ascii_to_text(macro.action));
}

void draw_page(int page) {
    const auto macros = macro_table();
    const int first = page * PAGE_LENGTH;
    // With 45 macros, page 2 runs from index 40 to 45 and is headed "Entry 41-45".
    const int end = std::min<int>(first + PAGE_LENGTH, macros.size());

    Term_clear();
    c_put_str(TERM_L_UMBER, format("  *** Current Macro List (Entry %d-%d) ***", first + 1, end), 1, 0);
    c_put_str(TERM_L_UMBER, "  [Press any key to continue, 'p' for previous, ESC to exit]", 22, 0);
    for (int i = first; i < end; i++) {
        put_str(line_for(macros[i]), 2 + i - first, 0);
        // Overwritten on each row, so the page's last entry remains.
        macro__buf = macros[i].action;
    }
}

} // namespace

void list_macros() {
    // Rounds up: 40 macros give 2 pages and 41 give 3.
    const int pages = (std::ssize(macro_table()) + PAGE_LENGTH - 1) / PAGE_LENGTH;
    for (int page = 0;;) {
        draw_page(page);
        switch (inkey()) {
        case ESCAPE: return;
        case KEY_SCREENSHOT: xhtml_screenshot(); break;
        case 'p':
        case KEY_BACKSPACE: page = step_around(page, -1, pages); break;
        default: page = step_around(page, +1, pages);
        }
    }
}
