/*
 * Matches Lua patterns by backtracking. match_at clears the captures and tries one start position;
 * match_items then walks the pattern and, at captures, repetitions and balanced pairs, hands the
 * remainder to match, whose result decides whether another choice is tried. An end position means
 * success and an empty optional means failure, while a malformed item raises a Lua error when the
 * walk reaches it. The whole recursion shares one list of captures, so a step that changed it
 * restores it on failure. Captures are to be read after a successful match_at and before the next
 * one.
 */
#include "script/dialect/patterns.h"

#include "core/text.h"
#include "script/dialect/errors.h"
#include "script/dialect/interpreter.h"

#include <cctype>

namespace dialect {
namespace {

constexpr size_t MAX_CAPTURES = 32;
// Each nested match starts further on in the pattern, so the depth grows with the number of
// captures and repetitions, not with the length of the subject.
constexpr int MAX_DEPTH = 500;
constexpr size_t STEPS_BETWEEN_CHECKS = 10000;

/// What follows a '%': a class letter, whose capital is its complement, or a character that stands for itself.
bool escape_matches(unsigned char c, unsigned char letter) {
    bool inside = false;
    switch (std::tolower(letter)) {
    case 'a': inside = std::isalpha(c); break;
    case 'c': inside = std::iscntrl(c); break;
    case 'd': inside = std::isdigit(c); break;
    case 'l': inside = std::islower(c); break;
    case 'p': inside = std::ispunct(c); break;
    case 's': inside = std::isspace(c); break;
    case 'u': inside = std::isupper(c); break;
    case 'w': inside = std::isalnum(c); break;
    case 'x': inside = std::isxdigit(c); break;
    case 'z': inside = c == 0; break;
    default: return c == letter;
    }
    // A capital looks up its small letter and returns the opposite: '7' fails %D and 'x' passes.
    return std::islower(letter) ? inside : !inside;
}

} // namespace

// The matcher holds views only, so both strings must outlive it. The pattern is cut at its first
// NUL, which lets pattern_at return NUL for the end.
Matcher::Matcher(lua_State* L, std::string_view subject, std::string_view pattern)
    : L(L), subject(subject), pattern(until_nul(pattern)), anchored(pattern.starts_with('^')) {}

Matcher::End Matcher::match_at(size_t start) {
    captures.clear();
    return match(start, anchored ? 1 : 0);
}

std::string_view Matcher::capture(char digit) const {
    const size_t number = digit - '1';
    // The digit '0' wraps round to a huge number and so fails the same test as a capture that does
    // not exist.
    if (number >= captures.size() || !captures[number].end) raise(L, "invalid capture index");
    return subject.substr(captures[number].start, *captures[number].end - captures[number].start);
}

int Matcher::push_captures() const {
    luaL_checkstack(L, MAX_CAPTURES + 1, "too many captures");
    for (const auto& [start, end] : captures) {
        if (!end) raise(L, "unfinished capture");
        push_text(L, subject.substr(start, *end - start));
    }
    return static_cast<int>(captures.size());
}

Matcher::End Matcher::match(size_t at, size_t item) {
    if (++depth > MAX_DEPTH) raise(L, "pattern too complex");
    spend(1);
    const End end = match_items(at, item);
    depth--;
    return end;
}

Matcher::End Matcher::match_items(size_t at, size_t item) {
    while (item < pattern.size()) {
        const char first = pattern[item], second = pattern_at(item + 1);
        if (first == '(') return open_capture(at, item);
        if (first == ')') return close_capture(at, item);
        // A '$' is an anchor only as the last character; elsewhere it falls through and matches
        // itself.
        if (first == '$' && !second) return at == subject.size() ? End(at) : End();
        if (first == '%' && second == 'b') return match_balanced(at, item);
        if (first == '%' && is_digit(second)) {
            const std::string_view earlier = capture(second);
            spend(earlier.size() + 1);
            if (!subject.substr(at).starts_with(earlier)) return {};
            at += earlier.size();
            item += 2;
            continue;
        }

        const size_t end = end_of_class(item);
        const char repetition = pattern_at(end);
        if (repetition == '*') return match_longest(at, item, end);
        if (repetition == '-') return match_shortest(at, item, end);
        const bool matches = class_matches(at, item, end);
        if (repetition == '?') {
            if (const End with_it = matches ? match(at + 1, end + 1) : End()) return with_it;
            item = end + 1;
            continue;
        }
        if (!matches) return {};
        if (repetition == '+') return match_longest(at + 1, item, end);
        at++;
        item = end;
    }
    return at;
}

Matcher::End Matcher::open_capture(size_t at, size_t item) {
    if (captures.size() == MAX_CAPTURES) raise(L, "too many captures");
    captures.push_back({at});
    const End end = match(at, item + 1);
    if (!end) captures.pop_back();
    return end;
}

// Closes the latest capture that is still open: in ((a)b) the first ')' ends the second capture,
// and the next one skips it and ends the first.
Matcher::End Matcher::close_capture(size_t at, size_t item) {
    size_t innermost = captures.size();
    do {
        if (innermost-- == 0) raise(L, "invalid pattern capture");
    } while (captures[innermost].end);

    // The capture is reached by index, since a '(' later in the pattern may make the vector
    // reallocate.
    captures[innermost].end = at;
    const End end = match(at, item + 1);
    if (!end) captures[innermost].end.reset();
    return end;
}

Matcher::End Matcher::match_balanced(size_t at, size_t item) {
    const char opener = pattern_at(item + 2), closer = pattern_at(item + 3);
    if (!closer) raise(L, "unbalanced pattern");
    if (!subject.substr(at).starts_with(opener)) return {};
    for (size_t open = 1; ++at < subject.size(); spend(1)) {
        // The closer is compared first, so that a pair of equal characters ends at the next one
        // instead of nesting.
        if (subject[at] == closer) {
            if (--open == 0) return match(at + 1, item + 4);
        } else if (subject[at] == opener) {
            open++;
        }
    }
    return {};
}

/// `rest` is the position of the repetition sign.
Matcher::End Matcher::match_longest(size_t at, size_t item, size_t rest) {
    size_t reach = at;
    while (class_matches(reach, item, rest)) reach++;
    for (;; reach--) {
        const End end = match(reach, rest + 1);
        // With a*ab on "aab", reach is 2 at first; the rest fails there and matches from 1.
        // Stopping at `at` also keeps reach from wrapping below 0.
        if (end || reach == at) return end;
    }
}

Matcher::End Matcher::match_shortest(size_t at, size_t item, size_t rest) {
    for (;; at++) {
        const End end = match(at, rest + 1);
        if (end || !class_matches(at, item, rest)) return end;
    }
}

size_t Matcher::end_of_class(size_t item) const {
    if (pattern[item] == '%') {
        if (!pattern_at(item + 1)) raise(L, "malformed pattern (ends with `%')");
        return item + 2;
    }
    if (pattern[item++] != '[') return item;

    if (pattern_at(item) == '^') item++;
    do { // a ']' in the first place is a member
        if (!pattern_at(item)) raise(L, "malformed pattern (missing `]')");
        // A '%' takes the next character with it, so the first ']' of [%]] does not close the set.
        item += pattern[item] == '%' ? 2 : 1;
    } while (pattern_at(item) != ']');
    return item + 1;
}

bool Matcher::class_matches(size_t at, size_t item, size_t end) {
    spend(end - item);
    if (at >= subject.size()) return false;
    switch (pattern[item]) {
    case '.': return true;
    case '%': return escape_matches(subject[at], pattern[item + 1]);
    case '[':
        if (pattern[item + 1] == '^') return !set_contains(subject[at], item + 2, end - 1);
        return set_contains(subject[at], item + 1, end - 1);
    default: return subject[at] == pattern[item];
    }
}

// `end` is the position of the closing ']'. A '-' right before it has no upper bound and is a
// plain member, as in [a-]. Bytes are compared unsigned, so those above 127 come after ASCII in a
// range.
bool Matcher::set_contains(unsigned char c, size_t item, size_t end) const {
    for (; item < end; item++) {
        const unsigned char first = pattern[item];
        if (first == '%') {
            if (escape_matches(c, pattern[++item])) return true;
        } else if (pattern[item + 1] == '-' && item + 2 < end) {
            item += 2;
            if (first <= c && c <= static_cast<unsigned char>(pattern[item])) return true;
        } else if (first == c) {
            return true;
        }
    }
    return false;
}

void Matcher::spend(size_t steps) {
    steps_since_check += steps;
    if (steps_since_check < STEPS_BETWEEN_CHECKS) return;
    steps_since_check = 0;
    check_time(L);
}

} // namespace dialect
