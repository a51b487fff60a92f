#include "script/dialect/operators.h"

#include "script/dialect/errors.h"
#include "script/dialect/globals.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/layout.h"
#include "script/dialect/names.h"
#include "script/dialect/numbers.h"
#include "script/dialect/traversal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace dialect {
namespace {

[[noreturn]] void wrong_operand(lua_State* L, int index, const std::string& verb) {
    raise(L, "attempt to " + verb + " a " + luaL_typename(L, index) + " value");
}

/// Calls the function on top of the stack with all the values beneath it.
int call_with_all(lua_State* L, int results) {
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, results);
    return lua_gettop(L);
}

/// Asks the first operand, then the second, then tag 0, whose methods serve every type.
bool call_binary_method(lua_State* L, Event event) {
    lua_settop(L, 2);
    lua_pushstring(L, name_of(event));
    const bool found = push_tag_method(L, tag_of(L, 1), event) || push_tag_method(L, tag_of(L, 2), event) ||
                       push_tag_method(L, USERDATA_TAG, event);
    if (found) call_with_all(L, 1);
    return found;
}

/// Wraps a number or converts a numeric string in its place on the stack.
bool make_number(lua_State* L, int index) {
    const auto number = to_number(L, index);
    if (!number) return false;
    lua_pushinteger(L, *number);
    lua_replace(L, index);
    return true;
}

// A tag method may give a string as the result of + - * or of a negation. The translation wraps such results with a
// shift, which would turn a string that holds a number into that number; so that string travels in a box, which the
// shift leaves alone and the division after it opens again.
char text_box_key;

bool is_text_box(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return false;
    lua_rawgetp(L, LUA_REGISTRYINDEX, &text_box_key);
    const bool is_box = lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    return is_box;
}

void open_text_box(lua_State* L, int index) {
    if (!is_text_box(L, index)) return;
    lua_getiuservalue(L, index, 1);
    lua_replace(L, index);
}

void box_numeric_text(lua_State* L) {
    if (lua_type(L, -1) != LUA_TSTRING || !to_number(L, -1)) return;
    lua_newuserdatauv(L, 0, 1);
    lua_insert(L, -2);
    lua_setiuservalue(L, -2, 1);
    lua_rawgetp(L, LUA_REGISTRYINDEX, &text_box_key);
    lua_setmetatable(L, -2);
}

template <Event event, int operation>
int arithmetic(lua_State* L) {
    open_text_box(L, 1);
    open_text_box(L, 2);
    const bool left_is_number = make_number(L, 1);
    if (left_is_number && make_number(L, 2)) {
        lua_arith(L, operation);
        return 1;
    }
    if (lua_isinteger(L, 2)) make_number(L, 2);
    if (event == Event::unm) {
        lua_pushnil(L);
        lua_replace(L, 2);
    }
    if (!call_binary_method(L, event)) wrong_operand(L, left_is_number ? 2 : 1, "perform arithmetic on");
    if (event != Event::div) box_numeric_text(L);
    return 1;
}

/// The shift and the division that wrap the result of + - *, for a value that is not a number.
int pass_through(lua_State* L) {
    lua_settop(L, 1);
    return 1;
}

int open_box(lua_State* L) {
    lua_settop(L, 1);
    open_text_box(L, 1);
    return 1;
}

void make_text_box_metatable(lua_State* L) {
    constexpr luaL_Reg METAMETHODS[]{{"__add", arithmetic<Event::add, LUA_OPADD>},
                                     {"__sub", arithmetic<Event::sub, LUA_OPSUB>},
                                     {"__mul", arithmetic<Event::mul, LUA_OPMUL>},
                                     {"__unm", arithmetic<Event::unm, LUA_OPUNM>},
                                     {"__shl", pass_through},
                                     {"__idiv", open_box},
                                     {}};
    lua_newtable(L);
    luaL_setfuncs(L, METAMETHODS, 0);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &text_box_key);
}

[[noreturn]] void refuse_order(lua_State* L, int left, int right) {
    const std::string first = luaL_typename(L, left), second = luaL_typename(L, right);
    raise(L, "attempt to compare " + (first == second ? "two " + first + " values" : first + " with " + second));
}

int less_than(lua_State* L) {
    if (call_binary_method(L, Event::lt)) return 1;
    refuse_order(L, 1, 2);
}

/// a <= b, which Lua 4.0 asks of the "lt" event as not (b < a). An error names the operands as they were written.
int at_most(lua_State* L) {
    lua_settop(L, 2);
    lua_insert(L, 1);
    if (!call_binary_method(L, Event::lt)) refuse_order(L, 2, 1);
    lua_pushboolean(L, !lua_toboolean(L, -1));
    return 1;
}

int concatenate(lua_State* L) {
    const bool left_is_text = to_text(L, 1).has_value();
    if (!call_binary_method(L, Event::concat)) wrong_operand(L, left_is_text ? 2 : 1, "concat");
    return 1;
}

int get_table(lua_State* L) {
    const Tag tag = tag_of(L, 1);
    if (tag != TABLE_TAG && push_tag_method(L, tag, Event::gettable)) return call_with_all(L, 1);
    if (!lua_istable(L, 1)) wrong_operand(L, 1, "index");

    lua_pushvalue(L, 2);
    if (raw_get(L, 1) != LUA_TNIL || !push_tag_method(L, tag, Event::index)) return 1;
    lua_remove(L, -2);
    return call_with_all(L, 1);
}

int set_table(lua_State* L) {
    if (push_tag_method(L, tag_of(L, 1), Event::settable)) return call_with_all(L, 0);
    if (!lua_istable(L, 1)) wrong_operand(L, 1, "index");
    raw_set(L, 1);
    return 0;
}

int call_value(lua_State* L) {
    if (!push_tag_method(L, tag_of(L, 1), Event::function)) wrong_operand(L, 1, "call");
    return call_with_all(L, LUA_MULTRET);
}

// The metamethod that stands for each event, in the order of Event.
constexpr luaL_Reg METAMETHODS[]{
    {"__index", get_table},
    {"__newindex", set_table},
    {"__index", get_table},
    {},
    {},
    {"__add", arithmetic<Event::add, LUA_OPADD>},
    {"__sub", arithmetic<Event::sub, LUA_OPSUB>},
    {"__mul", arithmetic<Event::mul, LUA_OPMUL>},
    {"__div", arithmetic<Event::div, LUA_OPDIV>},
    {},
    {"__unm", arithmetic<Event::unm, LUA_OPUNM>},
    {"__lt", less_than},
    {"__concat", concatenate},
    {"__call", call_value},
};

/// A quotient arrives as a double, which is precise enough to be cut to the exact whole part.
int wrap(lua_State* L) {
    if (lua_isinteger(L, 1)) {
        lua_pushinteger(L, wrapped(lua_tointeger(L, 1)));
    } else if (lua_type(L, 1) == LUA_TNUMBER) {
        const double quotient = lua_tonumber(L, 1);
        if (!std::isfinite(quotient)) raise(L, "attempt to divide by zero");
        lua_pushinteger(L, wrapped(static_cast<int64_t>(quotient)));
    }
    return 1;
}

/// Even numbers have a power only if a script gives them one.
int power(lua_State* L) {
    if (!call_binary_method(L, Event::pow)) raise(L, "undefined operation");
    return 1;
}

void give_table_metatable(lua_State* L, int table) {
    push_metatable(L, TABLE_TAG);
    lua_setmetatable(L, table);
}

// Lua 4.0 stores a constructor's items in groups, each from its last item to its first.
constexpr int ITEMS_IN_GROUP = 62;
constexpr int PAIRS_IN_GROUP = 31;

/// Calls `store` for the numbers from 1 to `count`, in groups of `group` numbers, each from its last number to its
/// first.
template <typename Store>
void in_groups(int count, int group, const Store& store) {
    for (int first = 0; first < count; first += group) {
        for (int number = std::min(first + group, count); number > first; number--) store(number);
    }
}

/// Stores `count` items of the list at `items`, where the first is at `offset` + 1, into the table, or only places
/// them if the list is the table.
void store_items(lua_State* L, int table, int items, int offset, int count) {
    in_groups(count, ITEMS_IN_GROUP, [&](int position) {
        lua_pushinteger(L, position);
        place_key(L, table);
        if (table == items) return;
        lua_rawgeti(L, items, offset + position);
        lua_rawseti(L, table, position);
    });
}

/// The same for `count` pairs of a key and a value.
void store_pairs(lua_State* L, int table, int items, int offset, int count) {
    in_groups(count, PAIRS_IN_GROUP, [&](int pair) {
        lua_rawgeti(L, items, offset + 2 * pair - 1);
        lua_pushvalue(L, -1);
        place_key(L, table);
        lua_rawgeti(L, items, offset + 2 * pair);
        lua_rawset(L, table);
    });
}

/// Pushes the table that a constructor makes of the items at `items`: `count` of the list and `pairs` of the record,
/// in the order in which they were written. A list alone stays where it is, and becomes the table.
void make_table(lua_State* L, int items, int count, int pairs, bool record_first) {
    if (pairs == 0) {
        lay_out(L, items, count);
        store_items(L, items, items, 0, count);
        give_table_metatable(L, items);
        return lua_pushvalue(L, items);
    }
    lua_createtable(L, count, pairs);
    const int table = lua_gettop(L);
    lay_out(L, table, count + pairs);
    if (record_first) {
        store_pairs(L, table, items, 0, pairs);
        store_items(L, table, items, 2 * pairs, count);
    } else {
        store_items(L, table, items, 0, count);
        store_pairs(L, table, items, count, pairs);
    }
    give_table_metatable(L, table);
}

/// [the items, how many of them form the list, how many pairs form the record[, whether the record comes first]]
int construct(lua_State* L) {
    if (lua_isnone(L, 1)) {
        push_new_table(L);
        return 1;
    }
    make_table(L, 1, static_cast<int>(lua_tointeger(L, 2)), static_cast<int>(lua_tointeger(L, 3)), !lua_isnone(L, 4));
    return 1;
}

/// Makes a tree of tables from its shape and its items in the order of writing. The shape of a table is "(", a part,
/// optionally "|" and another part, and ")"; a part is "L" or "R" followed by its items, each a "v" for the next item
/// of the list, or a table of its own.
class TreeOfTables {
public:
    TreeOfTables(lua_State* L, int items, std::string_view shape) : L(L), items(items), shape(shape) {}

    /// Pushes the table whose shape begins here.
    void build() {
        // The table's own items, the item being made, and what storing them takes.
        constexpr int STACK_NEEDED = 4;
        luaL_checkstack(L, STACK_NEEDED, nullptr);
        take('(');
        lua_newtable(L);
        const int own = lua_gettop(L);
        int taken = 0, count = 0, pairs = 0;
        bool record_first = false;
        for (bool first_part = true; peek() != ')'; first_part = false) {
            if (!first_part) take('|');
            if (peek() != 'L' && peek() != 'R') continue;
            const char kind = shape[at++];
            const int before = taken;
            while (peek() != '|' && peek() != ')') {
                push_item();
                lua_rawseti(L, own, ++taken);
            }
            if (kind == 'L') {
                count = taken - before;
            } else {
                pairs = (taken - before) / 2;
                record_first = first_part;
            }
        }
        take(')');
        make_table(L, own, count, pairs, record_first && count > 0);
        lua_remove(L, own);
    }

private:
    char peek() const { return at < shape.size() ? shape[at] : ')'; }

    void take(char expected) {
        if (peek() != expected) raise(L, "malformed constructor");
        at++;
    }

    void push_item() {
        if (peek() != 'v') return build();
        at++;
        lua_rawgeti(L, items, ++item);
    }

    lua_State* L;
    int items;
    std::string_view shape;
    size_t at = 0;
    lua_Integer item = 0;
};

/// items, shape
int construct_tree(lua_State* L) {
    TreeOfTables(L, 1, *to_text(L, 2)).build();
    return 1;
}

int concatenate_all(lua_State* L) {
    lua_concat(L, lua_gettop(L));
    return 1;
}

int pack(lua_State* L) {
    const int count = lua_gettop(L);
    lua_createtable(L, count, 1);
    const int table = lua_gettop(L);
    lay_out(L, table, 0);
    for (int position = 1; position <= count; position++) {
        lua_pushinteger(L, position);
        place_key(L, table);
        lua_pushvalue(L, position);
        lua_rawseti(L, table, position);
    }
    lua_pushliteral(L, "n");
    place_key(L, table);
    lua_pushinteger(L, count);
    lua_setfield(L, table, "n");
    give_table_metatable(L, table);
    return 1;
}

/// Lua 5.4 asks for a key that a table lacks, or whose value is nil: one that may have no place yet.
int store_new_key(lua_State* L) {
    lua_pushvalue(L, 2);
    place_key(L, 1);
    lua_rawset(L, 1);
    return 0;
}

int call_bound_method(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_pushvalue(L, lua_upvalueindex(2));
    return call_with_all(L, LUA_MULTRET);
}

int bind_method(lua_State* L) {
    lua_gettable(L, 1);
    lua_pushcclosure(L, call_bound_method, 2);
    return 1;
}

void push_index_within_limit(lua_State* L, lua_Integer index) {
    const lua_Integer limit = lua_tointeger(L, 2), step = lua_tointeger(L, 3);
    if (step > 0 ? index > limit : index < limit) return lua_pushnil(L);
    lua_pushinteger(L, index);
}

int first_index(lua_State* L) {
    lua_settop(L, 3);
    if (!make_number(L, 3)) raise(L, "`for' step must be a number");
    if (!make_number(L, 2)) raise(L, "`for' limit must be a number");
    if (!make_number(L, 1)) raise(L, "`for' initial value must be a number");
    push_index_within_limit(L, lua_tointeger(L, 1));
    lua_replace(L, 1);
    return 3;
}

int advance_index(lua_State* L) {
    check_time_now_and_then(L);
    if (!lua_isinteger(L, 1)) raise(L, "`for' index must be a number");
    push_index_within_limit(L, lua_tointeger(L, 1) + lua_tointeger(L, 3));
    return 1;
}

int next_pair(lua_State* L) {
    check_time_now_and_then(L);
    lua_settop(L, 2);
    return next_entry(L, 1) ? 2 : 0;
}

int traverse(lua_State* L) {
    if (!lua_istable(L, 1)) raise(L, "`for' table must be a table");
    lua_settop(L, 1);
    lua_pushnil(L);
    if (!next_entry(L, 1)) {
        lua_pushnil(L);
        lua_pushnil(L);
    }
    return 3;
}

// Loops and calls renew it when it runs out.
constexpr lua_Integer BUDGET = 1000;

int renew_budget(lua_State* L) {
    check_time(L);
    lua_pushinteger(L, BUDGET);
    return 1;
}

constexpr NamedFunction HELPERS[]{
    {helper::WRAP, wrap},
    {helper::POWER, power},
    {helper::TABLE, construct},
    {helper::TABLES, construct_tree},
    {helper::CONCAT, concatenate_all},
    {helper::PACK, pack},
    {helper::METHOD, bind_method},
    {helper::FIRST, first_index},
    {helper::ADVANCE, advance_index},
    {helper::TRAVERSE, traverse},
    {helper::NEXT, next_pair},
    {helper::RENEW, renew_budget},
};

struct Interception {
    Tag tag;
    Event event;
};

// Strings convert in arithmetic, plain tables have "index" methods, and tagged ones are kept empty (see set_tag).
constexpr Interception ALWAYS_INTERCEPTED[]{
    {STRING_TAG, Event::add},         {STRING_TAG, Event::sub},         {STRING_TAG, Event::mul},
    {STRING_TAG, Event::div},         {STRING_TAG, Event::unm},         {TABLE_TAG, Event::index},
    {FIRST_NEW_TAG, Event::gettable}, {FIRST_NEW_TAG, Event::settable},
};

void set_metamethod(lua_State* L, Tag tag, const luaL_Reg& metamethod) {
    push_metatable(L, tag);
    lua_pushcfunction(L, metamethod.func);
    lua_setfield(L, -2, metamethod.name);
    lua_pop(L, 1);
}

const char* metamethod_of(Event event) { return METAMETHODS[static_cast<int>(event)].name; }

bool serves_every_type(Tag tag, Event event) {
    return tag == USERDATA_TAG && event >= Event::add && event <= Event::concat;
}

/// All new tags share the metatable of the first.
Tag sharing_metatable(Tag tag) { return std::min(tag, Tag{FIRST_NEW_TAG}); }

/// Only tables ask for an "index" method; other values may have one to no effect.
bool takes_effect(Tag tag, Event event) { return event != Event::index || tag == TABLE_TAG || tag >= FIRST_NEW_TAG; }

/// Whether the metatable of `shared` must keep this metamethod.
bool still_needed(lua_State* L, Tag shared, std::string_view metamethod) {
    const auto needs = [&](Tag tag, Event event) {
        const char* name = metamethod_of(event);
        return name && name == metamethod && takes_effect(tag, event) &&
               (sharing_metatable(tag) == shared || serves_every_type(tag, event));
    };
    return std::ranges::any_of(ALWAYS_INTERCEPTED, [&](const auto& base) { return needs(base.tag, base.event); }) ||
           any_method(L, needs);
}

} // namespace

void open_operators(lua_State* L) {
    for (const auto& [tag, event] : ALWAYS_INTERCEPTED) intercept(L, tag, event);
    set_metamethod(L, TABLE_TAG, {"__newindex", store_new_key});
    for (Tag tag = USERDATA_TAG; tag <= FIRST_NEW_TAG; tag++) {
        set_metamethod(L, tag, {"__shl", pass_through});
        set_metamethod(L, tag, {"__idiv", pass_through});
        set_metamethod(L, tag, {"__le", at_most});
    }
    make_text_box_metatable(L);

    push_new_table(L);
    replace_globals(L);

    push_environment(L);
    for (const auto& [name, function] : HELPERS) {
        lua_pushstring(L, name);
        lua_pushcfunction(L, function);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

void intercept(lua_State* L, Tag tag, Event event) {
    const luaL_Reg& metamethod = METAMETHODS[static_cast<int>(event)];
    if (!metamethod.name) return;
    if (!takes_effect(tag, event)) return;

    if (!serves_every_type(tag, event)) return set_metamethod(L, tag, metamethod);
    for (Tag each = USERDATA_TAG; each <= FIRST_NEW_TAG; each++) set_metamethod(L, each, metamethod);
}

bool is_call_of_value(lua_CFunction function) { return function == call_value; }

void release(lua_State* L, Tag tag, Event event) {
    const char* metamethod = metamethod_of(event);
    if (!metamethod) return;

    const bool every_type = serves_every_type(tag, event);
    const Tag first = every_type ? USERDATA_TAG : sharing_metatable(tag);
    const Tag last = every_type ? FIRST_NEW_TAG : first;
    for (Tag shared = first; shared <= last; shared++) {
        if (still_needed(L, shared, metamethod)) continue;
        push_metatable(L, shared);
        lua_pushnil(L);
        lua_setfield(L, -2, metamethod);
        lua_pop(L, 1);
    }
}

} // namespace dialect
