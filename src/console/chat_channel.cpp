/*
 * Looks up the current channel's label and address by chat_mode, and puts the address in front of
 * outgoing text.
 */
#include "console/chat_channel.h"

#include "core/text.h"
#include "net/senders.h"

#include <array>

namespace {

struct Channel {
    std::string_view label;
    std::string_view address;
};

// Indexed by ChatChannel, so the rows must keep the order of the enum.
constexpr std::array<Channel, CHAT_MODE_COUNT> CHANNELS{{
    {"Message: ", ""},
    {"\377GParty: ", "!:"},
    {"\377yFloor: ", "#:"},
    {"\377UGuild: ", "$:"},
}};

// The length is tested first, because a lone "!" has no second character.
bool is_addressed(std::string_view line) { return line.size() > 1 && line[1] == ':' && is_one_of(line[0], "%!$#+"); }

/// The server reads the text before a lone colon as a recipient.
std::string with_first_colon_doubled(std::string text) {
    const size_t colon = text.find(':');
    // "Sword: new" becomes "Sword:: new"; a colon that is already doubled stays.
    if (colon != text.npos && !prefix(skip(text, colon), "::")) text.insert(colon, ":");
    return text;
}

} // namespace

std::string_view channel_label() { return CHANNELS[chat_mode].label; }

std::string addressed_to_channel(std::string_view line) {
    const bool keep = line.starts_with('/') || is_addressed(line);
    return std::string(keep ? "" : CHANNELS[chat_mode].address).append(line);
}

void Send_paste_msg(std::string_view text) {
    if (chat_mode == CHAT_MODE_NORMAL) {
        // Cut after the doubling, so that the added colon counts towards the limit.
        Send_msg(cut(with_first_colon_doubled(std::string(text)), LONGEST_PASTE));
    } else {
        Send_msg(std::string(CHANNELS[chat_mode].address).append(text));
    }
}
