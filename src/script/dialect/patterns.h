// Lua 4.0's patterns. Lua 5.4's matcher reads some of them differently, and cannot be stopped when one takes for ever.
#pragma once

#include "script/dialect/values.h"

#include <optional>
#include <string_view>
#include <vector>

namespace dialect {

class Matcher {
public:
    Matcher(lua_State* L, std::string_view subject, std::string_view pattern);

    bool is_anchored() const { return anchored; }
    /// Where a match that begins at `start` ends.
    std::optional<size_t> match_at(size_t start);

    /// The captures of the last match; the digits '1' to '9' name them.
    std::string_view capture(char digit) const;
    int push_captures() const;

private:
    using End = std::optional<size_t>;
    struct Capture {
        size_t start;
        End end;
    };

    End match(size_t at, size_t item);
    End match_items(size_t at, size_t item);
    End open_capture(size_t at, size_t item);
    End close_capture(size_t at, size_t item);
    End match_balanced(size_t at, size_t item);
    End match_longest(size_t at, size_t item, size_t rest);
    End match_shortest(size_t at, size_t item, size_t rest);
    size_t end_of_class(size_t item) const;
    bool class_matches(size_t at, size_t item, size_t end);
    bool set_contains(unsigned char c, size_t item, size_t end) const;
    void spend(size_t steps);
    char pattern_at(size_t item) const { return item < pattern.size() ? pattern[item] : '\0'; }

    lua_State* L;
    std::string_view subject, pattern;
    bool anchored;
    std::vector<Capture> captures;
    int depth = 0;
    size_t steps_since_check = 0;
};

} // namespace dialect
