// The three rings in which messages are kept: all of them, the chat, and everything but the chat.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int MSG_RING_SLOTS = 4096;
constexpr int MSG_RING_BYTES = 65536;

void c_message_add(std::string_view text);
void c_message_add_chat(std::string_view text);
void c_message_add_msgnochat(std::string_view text);

int message_num();
int message_num_chat();
int message_num_msgnochat();

// Age 0 is the newest, and an age that the ring does not hold gives the empty text.
// The view is good until the next message is added.
std::string_view message_str(int age);
std::string_view message_str_chat(int age);
std::string_view message_str_msgnochat(int age);

enum MessageSelection { ALL_MESSAGES, CHAT_LINES };

struct RecalledMessage {
    std::string text;   // without its MARK_CHAT_LINE
    bool repeats_newer; // it shares its stored text with the message before it in the list
};

/// A copy of the history for browsers and logs, the newest first.
/// ALL_MESSAGES leaves out the noise of targeting and map scrolling.
std::vector<RecalledMessage> recall_messages(MessageSelection selection);

/// Whether a message is such noise.
bool is_interface_noise(std::string_view text);
