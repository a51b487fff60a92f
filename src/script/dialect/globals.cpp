/*
 * Reads and writes globals in Lua's globals table, unless the value a global holds at that moment
 * has a tag method for the event, which is then called in place of the access. Translated code
 * comes through a proxy table whose metamethods are the same two functions that get_global and
 * set_global use.
 */
#include "script/dialect/globals.h"

#include "script/dialect/tags.h"

namespace dialect {
namespace {

char environment_key;

bool push_method_for(lua_State* L, int value, Event event) {
    const Tag tag = tag_of(L, value);
    return accepts_method(tag, event) && push_tag_method(L, tag, event);
}

/// Pushes the value of the global whose name is at the absolute index `name`.
int push_raw_value(lua_State* L, int name) {
    push_globals(L);
    lua_pushvalue(L, name);
    const int type = raw_get(L, -2);
    lua_remove(L, -2);
    return type;
}

/// name -> value
int read_global(lua_State* L) {
    // As __index this also gets the proxy table, below the name, so the name is found from the
    // top, not at 1.
    const int name = lua_gettop(L);
    push_raw_value(L, name);
    if (push_method_for(L, -1, Event::getglobal)) {
        lua_insert(L, name);
        lua_call(L, 2, 1);
    } else {
        lua_remove(L, name);
    }
    return 1;
}

/// name, value ->
int write_global(lua_State* L) {
    const int name = lua_gettop(L) - 1;
    push_raw_value(L, name);
    if (push_method_for(L, -1, Event::setglobal)) {
        // The two inserts turn name, new, old, method into method, name, old, new, the order of
        // the call.
        lua_insert(L, name);
        lua_insert(L, -2);
        lua_call(L, 3, 0);
    } else {
        lua_pop(L, 1);
        push_globals(L);
        lua_insert(L, name);
        raw_set(L, name);
        lua_pop(L, 1);
    }
    return 0;
}

} // namespace

void push_globals(lua_State* L) { lua_pushglobaltable(L); }

void replace_globals(lua_State* L) { lua_rawseti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS); }

void get_global(lua_State* L, std::string_view name) {
    push_text(L, name);
    read_global(L);
}

void set_global(lua_State* L, std::string_view name) {
    push_text(L, name);
    lua_insert(L, -2);
    write_global(L);
}

int raw_get_global(lua_State* L, std::string_view name) {
    push_text(L, name);
    const int type = push_raw_value(L, lua_gettop(L));
    lua_remove(L, -2);
    return type;
}

void push_environment(lua_State* L) {
    push_private_table(L, &environment_key);
    // A metatable means that an earlier call set the proxy up; only the metatable is popped.
    if (lua_getmetatable(L, -1)) return lua_pop(L, 1);

    static constexpr luaL_Reg METAMETHODS[]{{"__index", read_global}, {"__newindex", write_global}, {}};
    lua_newtable(L);
    luaL_setfuncs(L, METAMETHODS, 0);
    lua_setmetatable(L, -2);
}

} // namespace dialect
