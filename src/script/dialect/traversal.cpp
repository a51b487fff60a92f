#include "script/dialect/traversal.h"

#include "script/dialect/tags.h"

namespace dialect {
namespace {

// Lua 5.4 scatters the items of a list that was not filled from the front, so the keys below this are looked up one by
// one. That needs no memory of the traversal, and lets a script remove entries on its way.
constexpr lua_Integer LOW_KEYS = 64;

bool is_low_key(lua_State* L, int index) {
    return lua_isinteger(L, index) && lua_tointeger(L, index) >= 0 && lua_tointeger(L, index) < LOW_KEYS;
}

bool push_low_entry(lua_State* L, int contents, lua_Integer first) {
    for (lua_Integer key = first; key < LOW_KEYS; key++) {
        if (lua_rawgeti(L, contents, key) != LUA_TNIL) {
            lua_pushinteger(L, key);
            lua_insert(L, -2);
            return true;
        }
        lua_pop(L, 1);
    }
    return false;
}

int next_in_contents(lua_State* L, int contents) {
    if (lua_isnil(L, -1) || is_low_key(L, -1)) {
        const lua_Integer first = lua_isnil(L, -1) ? 0 : lua_tointeger(L, -1) + 1;
        lua_pop(L, 1);
        if (push_low_entry(L, contents, first)) return true;
        lua_pushnil(L);
    }
    for (; lua_next(L, contents); lua_pop(L, 1)) {
        if (!is_low_key(L, -2)) return true;
    }
    return false;
}

} // namespace

bool next_entry(lua_State* L, int table) { return on_contents(L, table, 1, next_in_contents); }

} // namespace dialect
