// Row 0 of the main window, which prompts and messages share.
#pragma once

#include "core/format.h"

#include <string_view>

/// With the option keep_topline, a prompt that a running macro answers is never shown.
void prompt_topline(std::string_view prompt);
void clear_topline();
void clear_topline_forced();

/// Shows the prompt that a macro left unanswered.
void restore_prompt();

/// Records a message in the rings that its leading markers choose, and shows it unless a prompt owns the line.
void c_msg_print(std::string_view message);

/// The same for a message that comes by itself, which belongs on the main screen even when a menu covers that.
void announce(std::string_view message);

template <class... Arguments>
void c_msg_format(std::string_view fmt, const Arguments&... arguments) {
    c_msg_print(strnfmt(1024, fmt, arguments...));
}
