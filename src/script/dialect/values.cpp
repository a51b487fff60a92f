/*
 * Reads arguments from the Lua stack, raises errors about them, and makes named functions and
 * tables. The argument readers build on to_number and to_text, and whatever those reject ends in
 * bad_argument, which does not return. bad_argument may fall back on own_name, which reads the
 * first upvalue that push_function stores, so the checks belong in functions made by
 * push_function.
 */
#include "script/dialect/values.h"

#include "script/dialect/errors.h"
#include "script/dialect/frames.h"
#include "script/dialect/globals.h"
#include "script/dialect/numbers.h"

namespace dialect {
namespace {

[[noreturn]] void wrong_type(lua_State* L, int index, int wanted) {
    bad_argument(L, index, std::string(lua_typename(L, wanted)) + " expected, got " + luaL_typename(L, index));
}

} // namespace

std::optional<int32_t> to_number(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNUMBER: return wrapped(lua_tointeger(L, index));
    case LUA_TSTRING: return parse_number(lua_tostring(L, index));
    default: return std::nullopt;
    }
}

std::optional<std::string_view> to_text(lua_State* L, int index) {
    size_t length = 0;
    // Must not be given the key of a running lua_next traversal, since a number changed to a
    // string there loses the place. The view points into Lua's own memory, so the string has to
    // stay reachable while it is used.
    const char* text = lua_tolstring(L, index, &length);
    if (!text) return std::nullopt;
    return std::string_view(text, length);
}

void push_text(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }

void bad_argument(lua_State* L, int index, std::string_view why) {
    const auto self = Frame::active(L, L, 0);
    // The name used in the call comes first; without one, the name given at definition stands in.
    const std::string called_as = self ? self->name().text : "";
    raise(L, "bad argument #" + std::to_string(index) + " to `" + (called_as.empty() ? own_name(L) : called_as) +
                 "' (" + std::string(why) + ")");
}

void require_value(lua_State* L, int index) {
    if (lua_isnone(L, index)) bad_argument(L, index, "value expected");
}

void require_type(lua_State* L, int index, int type) {
    if (lua_type(L, index) != type) wrong_type(L, index, type);
}

int32_t number_argument(lua_State* L, int index) {
    const auto number = to_number(L, index);
    if (!number) wrong_type(L, index, LUA_TNUMBER);
    return *number;
}

int32_t number_argument(lua_State* L, int index, int32_t fallback) {
    return lua_isnone(L, index) ? fallback : number_argument(L, index);
}

std::string_view text_argument(lua_State* L, int index) {
    const auto text = to_text(L, index);
    if (!text) wrong_type(L, index, LUA_TSTRING);
    return *text;
}

std::string_view text_argument(lua_State* L, int index, std::string_view fallback) {
    return lua_isnone(L, index) ? fallback : text_argument(L, index);
}

void push_function(lua_State* L, std::string_view name, lua_CFunction function) {
    push_text(L, name);
    lua_pushcclosure(L, function, 1);
}

std::string own_name(lua_State* L) { return lua_tostring(L, lua_upvalueindex(1)); }

void define_functions(lua_State* L, std::initializer_list<NamedFunction> functions) {
    for (const auto& [name, function] : functions) {
        push_function(L, name, function);
        set_global(L, name);
    }
}

void copy_entries(lua_State* L, int from, int to) {
    for (lua_pushnil(L); lua_next(L, from);) {
        // With key and value on the stack, a copy of the key goes beneath the value: key, key,
        // value. The rawset takes the upper two and leaves the key that lua_next needs.
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, to);
    }
}

void push_private_table(lua_State* L, const void* key, Keys keys) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, key) == LUA_TTABLE) return;
    lua_pop(L, 1);
    lua_newtable(L);
    // The choice counts only when the table is made; a later call with other `keys` gets the
    // existing table as it is.
    if (keys == Keys::weak) {
        lua_createtable(L, 0, 1);
        lua_pushliteral(L, "k");
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
    }
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, key);
}

} // namespace dialect
