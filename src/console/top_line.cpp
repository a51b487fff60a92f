#include "console/top_line.h"

#include "console/macros.h"
#include "console/print.h"
#include "core/text.h"
#include "model/listing.h"
#include "model/map.h"
#include "model/messages.h"
#include "model/options.h"
#include "model/store.h"
#include "term/saved_screens.h"

#include <string>

namespace {

constexpr size_t LONGEST_MESSAGE = 1000;

std::string last_prompt;
bool last_prompt_macro = false; // it came up while a macro was running, and so was not shown

void show(std::string_view text) { prt(text, 0, 0); }

/// Gives the text without its markers.
std::string record(std::string_view message) {
    const bool was_chat_buffer = message.starts_with(MARK_CHAT);
    const bool was_all_buffer = message.starts_with(MARK_ALL);
    const std::string line(without_leading(without_leading(message, MARK_ALL), MARK_CHAT));
    const std::string text(without_leading(line, MARK_CHAT_LINE));

    c_message_add(line);
    if (was_chat_buffer || was_all_buffer) c_message_add_chat(text);
    if (!was_chat_buffer) c_message_add_msgnochat(text);
    return text;
}

} // namespace

void prompt_topline(std::string_view prompt) {
    if (c_cfg.keep_topline) {
        last_prompt = prompt;
        last_prompt_macro = parse_macro;
        if (parse_macro) return;
    }
    show(prompt);
}

void clear_topline() {
    last_prompt.clear();
    if (!(c_cfg.keep_topline && parse_macro && last_prompt_macro)) show("");
}

void clear_topline_forced() {
    last_prompt.clear();
    show("");
}

void restore_prompt() {
    if (!last_prompt.empty() && parse_macro) show(last_prompt);
    last_prompt.clear();
}

void c_msg_print(std::string_view message) {
    const KeptCursor cursor;

    // Also while a macro keeps the line, or the end of a longer message would stay behind this one.
    if (!topline_icky) clear_topline_forced();
    if (message.size() > LONGEST_MESSAGE) return;

    const std::string text = record(message);
    if (!topline_icky) Term_putstr(0, 0, SCREEN_WIDTH, TERM_WHITE, text);
}

void announce(std::string_view message) {
    // The store screen has a top line of its own for what the shopkeeper says.
    const BeneathMenu beneath(!shopping || perusing);
    c_msg_print(message);
}
