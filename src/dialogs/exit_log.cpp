/*
 * Settles whether messages are kept at the end, and which ones, then writes them to a text file.
 * With no messages it does nothing. Unless save_chat says to ask, neither question appears and the
 * time-stamped name is used.
 */
#include "dialogs/exit_log.h"

#include "console/prompts.h"
#include "core/text.h"
#include "files/message_log.h"
#include "model/launch.h"
#include "model/messages.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/ticks.h"

#include <optional>
#include <string>

namespace {

std::optional<MessageSelection> chosen_log() {
    if (save_chat != SAVE_CHAT_ASK) return save_chat == SAVE_CHAT_LINES ? CHAT_LINES : ALL_MESSAGES;

    const ThreeWay answer = get_3way("Save chat log/all messages?", true);
    if (answer == ANSWER_NO) return std::nullopt;
    return answer == ANSWER_YES ? CHAT_LINES : ALL_MESSAGES;
}

} // namespace

void offer_exit_log() {
    if (message_num() == 0) return;
    const auto selection = chosen_log();
    if (!selection) return;

    std::string name = (*selection == CHAT_LINES ? "quellor-chat_" : "quellor-messages_") + time_stamp() + ".txt";
    // Leaving this question gives an empty name, which like a cleared one writes no file.
    if (save_chat == SAVE_CHAT_ASK) name = get_string("Filename:", MAX_SHORT_TEXT, name).value_or("");
    if (!name.empty()) write_file(user_file(name), dump_messages_aux(message_num(), *selection, false));
}
