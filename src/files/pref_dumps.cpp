/*
 * Writes macros, options and window flags in the line language that process_pref_file_aux reads,
 * so that a dump can be loaded again. Descriptions go on lines that start with #, which the reader
 * skips.
 */
#include "files/pref_dumps.h"

#include "console/macros.h"
#include "core/format.h"
#include "files/key_notation.h"
#include "model/options.h"
#include "model/windows.h"
#include "platform/files.h"
#include "platform/library.h"

#include <string>

namespace {

// The file in place before is kept as a backup.
bool write_pref_file(std::string_view name, const std::string& text) {
    return write_file(user_file(name), "\n\n" + text + "\n\n\n\n", {.keep_backup = true});
}

// These letters must match the cases for macros in process_pref_file_aux.
char line_letter(MacroKind kind) {
    switch (kind) {
    case MacroKind::hybrid: return 'H';
    case MacroKind::command: return 'C';
    default: return 'P';
    }
}

std::string option_lines() {
    std::string text;
    for (const option_type& option : option_info) {
        // Y switches the option on when read, X off.
        text += format("# Option '%s'\n%c:%s\n\n", option.o_desc, *option.o_var ? 'Y' : 'X', option.o_text);
    }
    return text;
}

std::string window_lines() {
    std::string text;
    // Window 0 is left out.
    for (int window = 1; window < TERM_COUNT; window++) {
        for (size_t flag = 0; flag < window_flag_desc.size(); flag++) {
            // Clear flags leave no line, and a W line can just add a flag, so loading a dump does
            // not switch any off.
            if (window_flag_desc[flag].empty() || !(window_flag[window] & 1u << flag)) continue;
            text += format("# Window '%s', Flag '%s'\n", cav_term_name[window], window_flag_desc[flag]);
            text += format("W:%d:%d\n\n", window, flag);
        }
    }
    return text;
}

} // namespace

bool macro_dump(std::string_view name) {
    std::string text = "# Automatic macro dump\n\n";
    for (int index = 0; const Macro& macro : macro_table()) {
        text += format("# Macro '%d'\n\n", index++);

        // Not through format, which would cut a long action short.
        text += "A:" + ascii_to_text(macro.action) + "\n";
        // The trigger must come after its A line, since the reader binds it to the latest action.
        text += line_letter(macro.kind) + (":" + ascii_to_text(macro.trigger)) + "\n\n\n";
    }
    return write_pref_file(name, text);
}

bool options_dump(std::string_view name) {
    return write_pref_file(name, "# Automatic option dump\n\n" + option_lines() + "\n" + window_lines());
}
