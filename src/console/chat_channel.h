// The channel that chat lines go to.
#pragma once

#include <string>
#include <string_view>

enum ChatChannel { CHAT_MODE_NORMAL, CHAT_MODE_PARTY, CHAT_MODE_FLOOR, CHAT_MODE_GUILD, CHAT_MODE_COUNT };

inline ChatChannel chat_mode = CHAT_MODE_NORMAL;

/// What the line editor shows in front of a chat line, colour included.
std::string_view channel_label();

/// Addresses a typed line to the channel, unless it is a command or is addressed already.
std::string addressed_to_channel(std::string_view line);

constexpr size_t LONGEST_PASTE = 255;

/// Sends a text that the player did not type to the channel.
void Send_paste_msg(std::string_view text);
