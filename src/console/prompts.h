// Questions on the top line. Each owns the line while it waits, and replays held-back requests afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The prompt that makes get_string edit a chat line.
constexpr std::string_view CHAT_PROMPT = "Message: ";

/// A line of up to `len` characters; none when the player cancels.
std::optional<std::string> get_string(std::string_view prompt, int len, std::string_view initial = "");

/// One key; none for ESC.
std::optional<int> get_com(std::string_view prompt);

bool get_check2(std::string_view prompt, bool default_yes);

enum ThreeWay { ANSWER_NO, ANSWER_YES, ANSWER_ALL };
ThreeWay get_3way(std::string_view prompt, bool default_no);

constexpr int32_t NO_MAXIMUM = -1;

/// An amount of 0..max, such as 20, 1k5 or a for all; 0 when the player cancels.
/// A max below -1 stands for its opposite and makes that the default. Without a prompt the usual one is shown.
int32_t c_get_quantity(std::optional<std::string_view> prompt, int32_t max);

/// The same, for a prompt that offers 'a' or the space bar for all.
int32_t get_quantity_or_all(std::string_view prompt, int32_t max);
