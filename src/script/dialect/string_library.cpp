// The string library, apart from format.
#include "core/text.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/libraries.h"
#include "script/dialect/patterns.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace dialect {
namespace {

/// A negative position counts from the end: -1 is the last character.
int64_t position_in(std::string_view text, int32_t position) {
    // The result is not clipped: in "abc", -1 gives 3 but -5 gives -1, so the callers check the
    // range. The sum is taken in 64 bits.
    return position >= 0 ? position : std::ssize(text) + position + 1;
}

int length(lua_State* L) {
    lua_pushinteger(L, std::ssize(text_argument(L, 1)));
    return 1;
}

int substring(lua_State* L) {
    const std::string_view text = text_argument(L, 1);
    // strsub("hello", -3) runs from 3 to 5 and gives "llo". Clipping both ends and testing first
    // <= last keeps substr within the text; a start past the end gives the empty string.
    const int64_t first = std::max<int64_t>(position_in(text, number_argument(L, 2)), 1);
    const int64_t last = std::min<int64_t>(position_in(text, number_argument(L, 3, -1)), std::ssize(text));
    push_text(L, first <= last ? text.substr(first - 1, last - first + 1) : "");
    return 1;
}

template <bool upper>
int change_case(lua_State* L) {
    const std::string_view text = text_argument(L, 1);
    TextBuilder result(L);
    for (const unsigned char c : text) result.add(static_cast<char>(upper ? to_upper(c) : to_lower(c)));
    result.push();
    check_time(L);
    return 1;
}

int repeat(lua_State* L) {
    const std::string_view text = text_argument(L, 1);
    // A negative count becomes 0. The size is a multiple of the text's length, so the copies fill
    // the buffer exactly; for an empty text it is 0, and the loop, which could not advance, does
    // not run.
    const size_t size = text.size() * std::max(number_argument(L, 2), 0);
    luaL_Buffer buffer;
    char* bytes = luaL_buffinitsize(L, &buffer, size);
    for (size_t filled = 0; filled < size; filled += text.size()) std::ranges::copy(text, bytes + filled);
    luaL_pushresultsize(&buffer, size);
    check_time(L);
    return 1;
}

int code_of_character(lua_State* L) {
    const std::string_view text = text_argument(L, 1);
    const int64_t position = position_in(text, number_argument(L, 2, 1));
    if (position < 1 || position > std::ssize(text)) bad_argument(L, 2, "out of range");
    // The cast makes bytes above 127 give 128 to 255 rather than negative numbers.
    lua_pushinteger(L, static_cast<unsigned char>(text[position - 1]));
    return 1;
}

int characters_from_codes(lua_State* L) {
    std::string text;
    for (int index = 1; index <= lua_gettop(L); index++) {
        const int32_t code = number_argument(L, index);
        // Code 0 is allowed and adds a NUL byte.
        if (code < 0 || code > UCHAR_MAX) bad_argument(L, index, "invalid value");
        text += static_cast<char>(code);
    }
    push_text(L, text);
    return 1;
}

// Turns a zero-based start and an exclusive end into one-based, inclusive positions, for which
// only the start changes. An empty match at the beginning gives 1 and 0.
int push_span(lua_State* L, size_t start, size_t end) {
    lua_pushinteger(L, static_cast<lua_Integer>(start + 1));
    lua_pushinteger(L, static_cast<lua_Integer>(end));
    return 2;
}

int find(lua_State* L) {
    const std::string_view subject = text_argument(L, 1), pattern = text_argument(L, 2);
    // Zero-based from here on. It may equal the size, where an empty pattern still matches.
    const int64_t from = position_in(subject, number_argument(L, 3, 1)) - 1;
    if (from < 0 || from > std::ssize(subject)) bad_argument(L, 3, "out of range");

    // Any fourth argument, even nil, asks for a plain search.
    if (lua_gettop(L) > 3 || !std::strpbrk(pattern.data(), "^$*+?.([%-")) {
        // Unlike string_view::find, memmem takes linear time.
        if (const void* found = memmem(subject.data() + from, subject.size() - from, pattern.data(), pattern.size())) {
            const size_t start = static_cast<const char*>(found) - subject.data();
            return push_span(L, start, start + pattern.size());
        }
    } else {
        Matcher matcher(L, subject, pattern);
        // An anchored pattern is tried once, at `from` rather than at the start of the subject.
        // Others are tried up to the size itself, where an empty match is possible.
        const size_t last_start = matcher.is_anchored() ? from : subject.size();
        for (size_t start = from; start <= last_start; start++) {
            if (const auto end = matcher.match_at(start)) {
                push_span(L, start, *end);
                return 2 + matcher.push_captures();
            }
        }
    }
    lua_pushnil(L);
    return 1;
}

// The stack index of gsub's third argument, which stays put while values are pushed above it.
constexpr int REPLACEMENT = 3;

/// A function gets the captures and nothing else; unless it gives a string or a number, the match is deleted.
void add_replacement(lua_State* L, const Matcher& matcher, TextBuilder& result) {
    if (lua_isfunction(L, REPLACEMENT)) {
        lua_pushvalue(L, REPLACEMENT);
        // If the pattern has no captures, the function is called without arguments; the whole
        // match is not passed instead.
        lua_call(L, matcher.push_captures(), 1);
        if (lua_isstring(L, -1)) {
            result.add_popped();
        } else {
            lua_pop(L, 1);
        }
        return check_time(L);
    }

    // A '%' at the very end escapes the string's terminating NUL.
    const std::string_view text = *to_text(L, REPLACEMENT);
    // With "ab" captured, "%1-%%" gives "ab-%". A digit that names no finished capture raises an
    // error.
    for (size_t at = 0; at < text.size(); at++) {
        const bool escaped = text[at] == '%';
        const char c = !escaped ? text[at] : ++at < text.size() ? text[at] : '\0';
        if (escaped && is_digit(c)) {
            result.add(matcher.capture(c));
        } else {
            result.add(c);
        }
    }
    check_time(L);
}

int substitute(lua_State* L) {
    const std::string_view subject = text_argument(L, 1);
    Matcher matcher(L, subject, text_argument(L, 2));
    const int32_t limit = number_argument(L, 4, INT32_MAX);
    // Checked before the first match, so a wrong replacement fails even if nothing matches, and
    // add_replacement can dereference to_text.
    if (!lua_isfunction(L, REPLACEMENT) && !to_text(L, REPLACEMENT)) {
        bad_argument(L, REPLACEMENT, "string or function expected");
    }

    TextBuilder result(L);
    int32_t count = 0;
    size_t at = 0;
    while (count < limit) {
        const auto end = matcher.match_at(at);
        if (end) {
            count++;
            add_replacement(L, matcher, result);
        }
        // An empty optional compares less than any position, so a failure and an empty match both
        // copy one character and move on, without which the loop would stay in place. gsub("abc",
        // "x*", "-") gives "-a-b-c-" and 4.
        if (end > at) {
            at = *end;
        } else if (at < subject.size()) {
            result.add(subject[at++]);
        } else {
            break;
        }
        // An anchored pattern gets one attempt, matched or not; what is left of the subject is
        // copied below.
        if (matcher.is_anchored()) break;
    }
    result.add(subject.substr(at));
    result.push();
    lua_pushinteger(L, count);
    return 2;
}

} // namespace

void open_string_library(lua_State* L) {
    define_functions(L, {{"strlen", length},
                         {"strsub", substring},
                         {"strlower", change_case<false>},
                         {"strupper", change_case<true>},
                         {"strrep", repeat},
                         {"strbyte", code_of_character},
                         {"ascii", code_of_character},
                         {"strchar", characters_from_codes},
                         {"format", format_text},
                         {"strfind", find},
                         {"gsub", substitute}});
}

} // namespace dialect
