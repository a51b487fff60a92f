#include "receive/messages.h"

#include "console/alerts.h"
#include "console/print.h"
#include "console/top_line.h"
#include "core/text.h"
#include "model/account.h"
#include "model/character.h"
#include "model/options.h"
#include "net/codec.h"
#include "net/connection.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr size_t NOWHERE = std::string_view::npos;

/// The two colour escapes must still fit into a message's 255 bytes.
constexpr size_t MAX_HIGHLIGHTED_MESSAGE = 251;

// How far into a chat line its speaker's tag may begin; a bracket further on is part of some other text.
constexpr size_t LATEST_TAG = 16;
constexpr size_t LATEST_RELAYED_TAG = 7;

bool is_forbidden(uint8_t byte) { return byte < ' ' || (byte >= 0x80 && byte < static_cast<uint8_t>(MARK_ALL)); }

struct Mention {
    size_t start = NOWHERE;
    size_t length = 0;
};

/// The first place where the character's or the account's name stands.
Mention first_own_name(std::string_view message) {
    const std::string lowered = lower_case(message);
    Mention first;
    for (const std::string& name : {cname, nick}) {
        const size_t start = name.empty() ? NOWHERE : lowered.find(lower_case(name));
        if (start < first.start) first = {start, name.size()};
    }
    return first;
}

/// The '[' that opens the speaker's tag of a chat line.
size_t speaker_tag(std::string_view message) {
    const size_t bracket = message.find('[');
    const bool relayed = contains(skip(message, LATEST_RELAYED_TAG + 1), "(IRC)");
    if (bracket > (relayed ? LATEST_RELAYED_TAG : LATEST_TAG)) return NOWHERE;

    const bool in_green = bracket > 0 && message[bracket - 1] == 'g';
    return in_green ? NOWHERE : bracket;
}

/// Where a chat line names the player, unless that is as its speaker.
std::optional<Mention> find_mention(std::string_view message) {
    const size_t tag = speaker_tag(message);
    const Mention name = first_own_name(message);
    if (tag == NOWHERE || name.start == NOWHERE || name.start <= tag + 2) return std::nullopt;

    // A channel in parentheses may stand before the speaker.
    const size_t channel = message.find('(', tag);
    if (channel <= tag + 3 && name.start <= channel + 6) return std::nullopt;
    return name;
}

char colour_at_end(std::string_view text) {
    char colour = 'w';
    for (size_t i = 0; i + 1 < text.size(); i++) {
        if (text[i] == MARK_COLOR && color_char_to_attr(text[++i]) >= 0) colour = text[i];
    }
    return colour;
}

void point_out_mention(std::string& message) {
    const auto mention = find_mention(message);
    if (!mention) return;

    if (c_cfg.hilite_chat && message.size() <= MAX_HIGHLIGHTED_MESSAGE) {
        message.insert(mention->start + mention->length, {MARK_COLOR, colour_at_end(cut(message, mention->start))});
        message.insert(mention->start, "\377R");
    }
    if (c_cfg.hibeep_chat) page();
}

} // namespace

int Receive_message() {
    uint8_t code;
    std::string message;
    if (int status = Packet_scanf(rbuf, "%c%S", code, message); status <= 0) return status;
    if (std::ranges::any_of(message, is_forbidden)) return 1;

    point_out_mention(message);

    announce(message);
    return 1;
}

int Receive_target_info() {
    uint8_t code, x, y;
    std::string text;
    if (int status = Packet_scanf(rbuf, "%c%c%c%s", code, x, y, text); status <= 0) return status;

    if (c_cfg.target_history) {
        c_msg_print(text);
    } else {
        clear_topline();
        put_str(text, 0, 0);
    }
    move_cursor(y, x);
    return 1;
}
