// The string library's format.
#include "core/text.h"
#include "script/dialect/errors.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/libraries.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace dialect {
namespace {

// Widths and precisions thus end at 99, and numbers have 32 bits, so results fit the 256 bytes of
// add_printed: "%.99f" needs at most 11 characters, the point and 99 digits.
constexpr size_t MAX_DIGITS = 2;

// Without digits of precision, a string this long is taken whole, NULs included.
constexpr size_t LONG_STRING = 100;

std::string take_size(lua_State* L, std::string_view& text) {
    const std::string_view digits = take_digits(text);
    if (digits.size() > MAX_DIGITS) raise(L, "invalid format (width or precision too long)");
    return std::string(digits);
}

/// Flags, width and precision: the only part of a script's text that reaches snprintf.
std::string take_modifiers(lua_State* L, std::string_view& text) {
    constexpr std::string_view KNOWN_FLAGS = "-+ #0";
    const std::string_view flags = take_run(text, KNOWN_FLAGS);
    std::string modifiers;
    // Each flag is written at most once and in a fixed order, so "%--5d" becomes "%-5d" and the
    // length of the result is bounded.
    for (const char flag : KNOWN_FLAGS) {
        if (is_one_of(flag, flags)) modifiers += flag;
    }
    modifiers += take_size(L, text);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        modifiers += "." + take_size(L, text);
    }
    return modifiers;
}

template <class Value>
void add_printed(TextBuilder& result, const std::string& conversion, Value value) {
    char printed[256] = "";
    std::snprintf(printed, sizeof printed, conversion.c_str(), value);
    result.add(printed);
}

void add_quoted(TextBuilder& result, std::string_view text) {
    result.add('"');
    for (const char c : text) {
        // A newline stays in the text behind a backslash. A NUL becomes three digits, so that a
        // digit after it is not read as part of the escape.
        if (c == '"' || c == '\\' || c == '\n') result.add('\\');
        if (c) {
            result.add(c);
        } else {
            result.add("\\000");
        }
    }
    result.add('"');
}

// `conversion` runs from the '%' to the letter, and the value passed on must have the C type which
// that letter makes snprintf read. Other letters, such as the 'l' of "%ld", raise an error before
// snprintf sees them.
void add_converted(lua_State* L, TextBuilder& result, const std::string& conversion, int index) {
    const char letter = conversion.back();

    if (is_one_of(letter, "cdi")) return add_printed(result, conversion, number_argument(L, index));
    if (is_one_of(letter, "ouxX")) {
        // -1 therefore prints as 4294967295 with %u and as ffffffff with %x.
        return add_printed(result, conversion, static_cast<uint32_t>(number_argument(L, index)));
    }
    if (is_one_of(letter, "eEfgG")) {
        return add_printed(result, conversion, static_cast<double>(number_argument(L, index)));
    }
    if (letter == 'q') return add_quoted(result, text_argument(L, index));
    if (letter != 's') raise(L, "invalid option in `format'");

    const std::string_view text = text_argument(L, index);
    const size_t dot = conversion.find('.');
    const bool has_precision = dot != conversion.npos && is_digit(conversion[dot + 1]);
    if (text.size() >= LONG_STRING && !has_precision) return result.add(text);
    // snprintf stops at the first NUL, so text that takes this way loses what follows one.
    add_printed(result, conversion, text.data());
}

} // namespace

int format_text(lua_State* L) {
    std::string_view rest = until_nul(text_argument(L, 1));
    // Taken before the builder exists, because its storage may raise the top of the stack.
    const int last_argument = lua_gettop(L);
    int index = 1;

    TextBuilder result(L);
    for (size_t percent; (percent = rest.find('%')) != rest.npos;) {
        check_time(L);
        result.add(rest.substr(0, percent));
        rest.remove_prefix(percent + 1);
        if (rest.starts_with('%')) {
            result.add('%');
        } else {
            // "%2$d" takes the second value, and those after it count on from there.
            if (rest.size() >= 2 && is_digit(rest[0]) && rest[1] == '$') {
                // The format itself is argument 1, so the second value is at index 3: index
                // becomes 2 here and is raised once more before use.
                index = rest[0] - '0';
                rest.remove_prefix(2);
            }
            const std::string modifiers = take_modifiers(L, rest);
            // The builder's storage lies above the arguments, and must not be taken for a missing one.
            if (++index > last_argument) lua_settop(L, last_argument);
            add_converted(L, result, "%" + modifiers + (rest.empty() ? '\0' : rest[0]), index);
        }
        rest.remove_prefix(1);
    }
    result.add(rest);
    result.push();
    return 1;
}

} // namespace dialect
