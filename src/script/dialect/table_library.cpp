// The base library's functions on tables. None of them calls a tag method to reach an element.
#include "script/dialect/errors.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/libraries.h"
#include "script/dialect/numbers.h"
#include "script/dialect/tags.h"
#include "script/dialect/traversal.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace dialect {
namespace {

// Every function here has its table as the first argument, and a function, if it takes one, as the second.
constexpr int TABLE = 1;
// Index 2 also holds a key, a position or a value in the functions that take no function.
constexpr int FUNCTION = 2;

int32_t size_of_argument(lua_State* L) {
    require_type(L, TABLE, LUA_TTABLE);
    return size_of_table(L, TABLE);
}

// Creates "n" where the table had none; from then on size_of_table answers from this field and
// does not look at the keys.
void set_size(lua_State* L, int32_t size) {
    lua_pushinteger(L, size);
    raw_set_field(L, TABLE, "n");
}

// Copies, so the source keeps its item until the caller overwrites or clears it. Each step checks
// the time because "n" is whatever number the script stored and may be huge.
void move_item(lua_State* L, int64_t from, int64_t to) {
    check_time(L);
    raw_get_item(L, TABLE, wrapped(from));
    raw_set_item(L, TABLE, wrapped(to));
}

/// Drops any further arguments.
void require_arguments(lua_State* L, int count) {
    require_type(L, TABLE, LUA_TTABLE);
    for (int index = TABLE + 1; index <= count; index++) require_value(L, index);
    lua_settop(L, count);
}

int rawget(lua_State* L) {
    require_arguments(L, 2);
    raw_get(L, TABLE);
    return 1;
}

int rawset(lua_State* L) {
    require_arguments(L, 3);
    raw_set(L, TABLE);
    // raw_set has taken the key and the value, which leaves the table on top as the result.
    return 1;
}

int next(lua_State* L) {
    require_type(L, TABLE, LUA_TTABLE);
    lua_settop(L, 2);
    if (next_entry(L, TABLE)) return 2;
    lua_pushnil(L);
    return 1;
}

/// Hands the key and the value on top of the stack to the function. A result other than nil ends the traversal.
bool visit(lua_State* L) {
    check_time(L);
    lua_pushvalue(L, FUNCTION);
    lua_pushvalue(L, -3);
    // The index is -3 again because the copied key has pushed the value down by one. The originals
    // stay, since the traversal in foreach_pair goes on from the key.
    lua_pushvalue(L, -3);
    lua_call(L, 2, 1);
    return !lua_isnil(L, -1);
}

int foreach_pair(lua_State* L) {
    require_type(L, TABLE, LUA_TTABLE);
    require_type(L, FUNCTION, LUA_TFUNCTION);
    for (lua_pushnil(L); next_entry(L, TABLE); lua_pop(L, 2)) {
        if (visit(L)) return 1;
    }
    return 0;
}

int foreach_item(lua_State* L) {
    const int32_t size = size_of_argument(L);
    require_type(L, FUNCTION, LUA_TFUNCTION);
    // The size is read once, so the function cannot move the end by changing "n". A 32-bit
    // position would overflow after INT32_MAX.
    for (int64_t position = 1; position <= size; position++) {
        lua_pushinteger(L, position);
        raw_get_item(L, TABLE, wrapped(position));
        if (visit(L)) return 1;
        lua_pop(L, 3);
    }
    return 0;
}

int getn(lua_State* L) {
    lua_pushinteger(L, size_of_argument(L));
    return 1;
}

/// The value is the last argument.
int tinsert(lua_State* L) {
    const int64_t size = size_of_argument(L);
    const int32_t position = lua_gettop(L) == 2 ? wrapped(size + 1) : number_argument(L, 2);
    set_size(L, wrapped(size + 1));
    // Runs downwards so that each item is copied before its place is overwritten. With size 3 and
    // position 2, 3 goes to 4 and 2 to 3, and the value on top of the stack then goes into 2.
    for (int64_t from = size; from >= position; from--) move_item(L, from, from + 1);
    raw_set_item(L, TABLE, position);
    return 0;
}

int tremove(lua_State* L) {
    const int32_t size = size_of_argument(L);
    const int32_t position = number_argument(L, 2, size);
    if (size <= 0) return 0;
    raw_get_item(L, TABLE, position);
    // Runs upwards for the same reason. With size 4 and position 2, 3 goes to 2 and 4 to 3; then
    // "n" becomes 3 and the leftover copy in 4 is cleared. The removed item waits beneath as the
    // result.
    for (int32_t to = position; to < size; to++) move_item(L, to + 1, to);
    set_size(L, size - 1);
    lua_pushnil(L);
    raw_set_item(L, TABLE, size);
    return 1;
}

// Quicksort around the median of three. Scripts can see the order in which it leaves equal items.
class Sorter {
public:
    explicit Sorter(lua_State* L) : L(L) {}

    void sort(int64_t low, int64_t high) {
        while (low < high) {
            // These comparisons put low, middle and high in order, which already finishes a range
            // of two or three items.
            if (item_precedes(high, low)) swap(low, high);
            if (high - low == 1) return;
            const int64_t middle = (low + high) / 2;
            if (item_precedes(middle, low)) {
                swap(middle, low);
            } else if (item_precedes(high, middle)) {
                swap(middle, high);
            }
            if (high - low == 2) return;

            // Only the smaller part recurses, which bounds the depth.
            const int64_t split = partition(low, middle, high);
            // The item at split belongs to neither part. With low 1, high 10 and split 4, the call
            // sorts 1 to 3 and the loop goes on with 5 to 10.
            if (split - low < high - split) {
                sort(low, split - 1);
                low = split + 1;
            } else {
                sort(split + 1, high);
                high = split - 1;
            }
        }
    }

private:
    // Needs low, middle and high in order. The pivot waits at high - 1 while the scans close in,
    // and under a consistent order the items at low and high stop them. Its value keeps a fixed
    // stack index and is popped before the parts are sorted, so recursion does not pile up pivots.
    int64_t partition(int64_t low, int64_t middle, int64_t high) {
        push(middle);
        const int pivot = lua_gettop(L);
        swap(middle, high - 1);
        int64_t up = low, down = high - 1;
        for (;;) {
            while (precedes_pivot(++up, pivot)) require_order(up <= high);
            while (follows_pivot(--down, pivot)) require_order(down >= low);
            if (down < up) break;
            swap(up, down);
        }
        lua_pop(L, 1);
        swap(high - 1, up);
        return up;
    }

    // A function that returns 1 for every pair would carry the upward scan past high; this ends
    // it.
    void require_order(bool holds) {
        if (!holds) raise(L, "invalid order function for sorting");
    }

    void push(int64_t position) { raw_get_item(L, TABLE, wrapped(position)); }

    void swap(int64_t a, int64_t b) {
        push(a);
        push(b);
        raw_set_item(L, TABLE, wrapped(a));
        raw_set_item(L, TABLE, wrapped(b));
    }

    bool item_precedes(int64_t a, int64_t b) {
        push(a);
        push(b);
        return popped_in_order();
    }

    bool precedes_pivot(int64_t position, int pivot) {
        push(position);
        lua_pushvalue(L, pivot);
        return popped_in_order();
    }

    // The pivot comes first here, so under a strict order an equal item stops both scans.
    bool follows_pivot(int64_t position, int pivot) {
        lua_pushvalue(L, pivot);
        push(position);
        return popped_in_order();
    }

    /// Pops two values and tells whether the first belongs before the second.
    bool popped_in_order() {
        check_time(L);
        if (lua_isnil(L, FUNCTION)) {
            const bool less = lua_compare(L, -2, -1, LUA_OPLT);
            lua_pop(L, 2);
            return less;
        }
        lua_pushvalue(L, FUNCTION);
        lua_insert(L, -3);
        lua_call(L, 2, 1);
        const bool before = !lua_isnil(L, -1);
        lua_pop(L, 1);
        return before;
    }

    lua_State* L;
};

int sort(lua_State* L) {
    const int32_t size = size_of_argument(L);
    if (!lua_isnone(L, FUNCTION)) require_type(L, FUNCTION, LUA_TFUNCTION);
    // Turns a missing function into nil, by which popped_in_order knows to compare with "<".
    lua_settop(L, FUNCTION);
    Sorter(L).sort(1, size);
    return 0;
}

int highest_key(lua_State* L, int contents) {
    lua_Integer highest = 0;
    for (lua_pushnil(L); lua_next(L, contents); lua_pop(L, 1)) {
        // Gaps do not matter: keys 1, 2 and 5 give 5. The string "7" does not count, and without a
        // positive integer key the result is 0.
        if (lua_isinteger(L, -2)) highest = std::max(highest, lua_tointeger(L, -2));
    }
    return wrapped(highest);
}

} // namespace

int32_t size_of_table(lua_State* L, int table) {
    lua_pushliteral(L, "n");
    const auto stated = raw_get(L, table) == LUA_TNUMBER ? to_number(L, -1) : std::nullopt;
    lua_pop(L, 1);
    if (stated) return *stated;

    check_time(L);
    return on_contents(L, table, 0, highest_key);
}

void open_table_library(lua_State* L) {
    define_functions(L, {{"rawget", rawget},
                         {"rawset", rawset},
                         {"rawgettable", rawget},
                         {"rawsettable", rawset},
                         {"next", next},
                         {"foreach", foreach_pair},
                         {"foreachi", foreach_item},
                         {"getn", getn},
                         {"tinsert", tinsert},
                         {"tremove", tremove},
                         {"sort", sort}});
}

} // namespace dialect
