/*
 * Turns recalled messages, which come newest first, into plain text with the oldest first.
 * Interface noise is removed, the list is cut to length, runs of repeats are folded into one line
 * with a count, and the result is reversed. dump_messages adds the heading and the file through
 * write_dump.
 */
#include "files/message_log.h"

#include "core/colours.h"
#include "core/format.h"
#include "files/dump_file.h"

#include <vector>

namespace {

/// Colour escapes are written the way the player types them.
std::string as_plain_text(std::string_view message, bool ignore_color) {
    std::string text;
    for (size_t i = 0; i < message.size(); i++) {
        if (message[i] != MARK_COLOR) {
            text += message[i] == '\r' ? '\n' : message[i];
        } else if (ignore_color) {
            // Skips the colour letter as well. In the other branch the letter stays and follows
            // the brace, as in {r.
            i++;
        } else {
            text += '{';
        }
    }
    return text;
}

} // namespace

// `newest` must be a valid index, because the message itself is counted without a look at the
// list.
int count_copies(std::span<const RecalledMessage> messages, size_t newest) {
    int copies = 1;
    while (newest + copies < messages.size() && messages[newest + copies].repeats_newer) copies++;
    return copies;
}

std::string repeat_mark(int copies) { return copies > 1 ? format(" (x%d)", copies) : ""; }

std::string dump_messages_aux(int lines, MessageSelection selection, bool ignore_color) {
    auto messages = recall_messages(selection);
    // Done before the cut, so that noise does not use up any of the `lines`.
    std::erase_if(messages, [](const RecalledMessage& message) { return is_interface_noise(message.text); });
    // Repeats are counted after this: with 50 lines, a run of five that starts at index 48 is
    // logged as (x2).
    if (std::ssize(messages) > lines) messages.resize(lines);

    std::vector<std::string> newest_first;
    for (size_t i = 0; i < messages.size();) {
        const int copies = count_copies(messages, i);
        newest_first.push_back(as_plain_text(messages[i].text, ignore_color) + repeat_mark(copies));
        i += copies;
    }

    std::string log;
    for (auto line = newest_first.rbegin(); line != newest_first.rend(); line++) log += '\n' + *line;
    return log + "\n\n";
}

bool dump_messages(std::string_view name, int lines, MessageSelection selection) {
    return write_dump(name, selection == CHAT_LINES ? "Chat" : "Message",
                      dump_messages_aux(lines, selection, false) + "\n\n");
}
