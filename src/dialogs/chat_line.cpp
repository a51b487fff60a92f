/*
 * Reads one line of chat and decides what becomes of it. A screenshot command is recognised in the
 * raw text and carried out at once; other lines get their colours and pasted names, then are shown
 * as a note or sent.
 */
#include "dialogs/chat_line.h"

#include "console/prompts.h"
#include "console/top_line.h"
#include "core/colours.h"
#include "core/text.h"
#include "dialogs/chat_paste.h"
#include "files/screenshot.h"
#include "model/character.h"
#include "net/senders.h"

#include <algorithm>
#include <string_view>

namespace {

/// The server puts the character's name in front of the line.
constexpr int LINE_AND_NAME_LENGTH = 239;

bool asks_for_screenshot(std::string_view line) { return prefix(line, "/shot") || prefix(line, "/screenshot"); }

std::string_view screenshot_name(std::string_view line) {
    take_until(line, ' ');
    return line.empty() ? NUMBERED_SCREENSHOT : line;
}

bool is_note_to_self(std::string_view line) { return prefix(line, "%:") && !prefix(line, "%::"); }

} // namespace

std::string with_typed_colours(std::string text) {
    std::ranges::replace(text, '{', MARK_COLOR);
    return text;
}

void cmd_message() {
    // The name shortens what may be typed: one of 9 letters leaves 230.
    const int max_length = LINE_AND_NAME_LENGTH - static_cast<int>(cname.size());
    const auto typed = get_string(CHAT_PROMPT, max_length);
    if (!typed) return;
    if (asks_for_screenshot(*typed)) return xhtml_screenshot(screenshot_name(*typed));

    // Colours come first, so a '{' inside a pasted name stays as it is.
    const std::string line = expand_paste_codes(with_typed_colours(*typed), max_length);
    if (is_note_to_self(line)) {
        c_msg_format("\377o<%%>\377w %s", skip(line, 2));
    } else {
        Send_msg(line);
    }
}
