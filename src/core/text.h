// Tests and small edits on byte strings. Letters and digits are ASCII's, whatever the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Of most names and typed answers; with its NUL, such a text fills the usual text field of a packet.
constexpr int MAX_SHORT_TEXT = 79;

constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_lower(int c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_upper(int c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_letter(int c) { return is_lower(c) || is_upper(c); }
constexpr bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_printable(int c) { return c >= ' ' && c <= '~'; }
constexpr bool is_one_of(int c, std::string_view set) { return set.find(static_cast<char>(c)) != set.npos; }
constexpr int to_lower(int c) { return is_upper(c) ? c - 'A' + 'a' : c; }
constexpr int to_upper(int c) { return is_lower(c) ? c - 'a' + 'A' : c; }
constexpr char octify(unsigned number) { return "01234567"[number % 8]; }
constexpr char hexify(unsigned number) { return "0123456789ABCDEF"[number % 16]; }

constexpr bool prefix(std::string_view text, std::string_view start) { return text.starts_with(start); }
constexpr bool suffix(std::string_view text, std::string_view end) { return text.ends_with(end); }
constexpr bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool equal_ignoring_case(std::string_view a, std::string_view b);

std::string lower_case(std::string_view text);
std::string upper_case(std::string_view text);

/// With the first character that is not white space in upper case.
std::string capitalised(std::string_view text);

/// The first `length` characters, or all of a shorter text.
inline std::string cut(std::string_view text, size_t length) { return std::string(text.substr(0, length)); }

/// What follows the first `count` characters; empty when the text is shorter.
constexpr std::string_view skip(std::string_view text, size_t count) {
    return count < text.size() ? text.substr(count) : std::string_view();
}

/// Without its first character, if that is `mark`.
constexpr std::string_view without_leading(std::string_view text, char mark) {
    return skip(text, text.starts_with(mark) ? 1 : 0);
}

constexpr std::string_view until_nul(std::string_view text) { return text.substr(0, text.find('\0')); }

/// Takes all up to the next `separator` off the front of `text`, and drops that separator.
std::string_view take_until(std::string_view& text, char separator);

/// Takes the run of `members` off the front of `text`.
std::string_view take_run(std::string_view& text, std::string_view members);
inline std::string_view take_digits(std::string_view& text) { return take_run(text, "0123456789"); }

/// A separator at the very end begins no further piece.
std::vector<std::string> split(std::string_view text, char separator);

/// Reads like atoi, but saturates.
int leading_number(std::string_view text);
