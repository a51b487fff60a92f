/*
 * Turns pointers to the program's data into Lua userdata whose tag identifies the bound type, and
 * back again. Both directions rest on tag_for: push_object marks a pointer with the type's tag,
 * and to_object compares that tag before it gives the pointer out. The first request for a type's
 * tag installs its get and set functions as tag methods; these begin with self and go on to a
 * bound field, an array element or the script's own fields. A failed access ends in an error that
 * names the type found.
 */
#include "script/binding/objects.h"

#include "script/dialect/errors.h"
#include "script/dialect/globals.h"
#include "script/dialect/tags.h"

#include <string>

namespace binding {
namespace {

using namespace dialect;

char type_names_key;

/// Each interpreter gives a type its tag when the first object of it appears.
Tag tag_for(lua_State* L, const ObjectType& type) {
    // The address of the ObjectType is the registry key, so it must not change while the
    // interpreter lives. Two types with the same name, such as two kinds of "array", still get
    // separate tags.
    lua_rawgetp(L, LUA_REGISTRYINDEX, &type);
    const auto known = to_number(L, -1);
    lua_pop(L, 1);
    if (known) return *known;

    const Tag tag = new_tag(L);
    push_function(L, name_of(Event::gettable), type.get);
    set_tag_method(L, tag, Event::gettable);
    push_function(L, name_of(Event::settable), type.set);
    set_tag_method(L, tag, Event::settable);

    push_private_table(L, &type_names_key);
    lua_pushstring(L, type.name);
    lua_rawseti(L, -2, tag);
    lua_pop(L, 1);
    lua_pushinteger(L, tag);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &type);
    return tag;
}

std::string type_name(lua_State* L, int index) {
    std::string name = luaL_typename(L, index);
    if (lua_type(L, index) != LUA_TUSERDATA) return name;
    const Tag tag = tag_of(L, index);
    push_private_table(L, &type_names_key);
    if (lua_rawgeti(L, -1, tag) == LUA_TSTRING) name = lua_tostring(L, -1);
    lua_pop(L, 2);
    return name;
}

std::string mismatch(lua_State* L, int index, std::string_view expected) {
    return "is '" + type_name(L, index) + "'; '" + std::string(expected) + "' expected.";
}

void push_own_fields(lua_State* L) {
    // The table ends on top of the stack either way; a value found that is no table stays beneath
    // it, so callers must count from the top.
    if (lua_getiuservalue(L, 1, 1) == LUA_TTABLE) return;
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setiuservalue(L, 1, 1);
}

int type_of_value(lua_State* L) {
    push_text(L, type_name(L, 1));
    return 1;
}

} // namespace

void push_object(lua_State* L, const ObjectType& type, void* pointer) {
    if (!pointer) return lua_pushnil(L);
    push_userdata(L, pointer, tag_for(L, type));
}

void* to_object(lua_State* L, const ObjectType& type, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || tag_of(L, index) != tag_for(L, type)) return nullptr;
    return pointer_of(L, index);
}

void* self(lua_State* L, const ObjectType& type) {
    // Fixes key and value at 2 and 3, with nil for a missing one, so that nothing pushed later is
    // taken for an argument.
    lua_settop(L, 3);
    void* pointer = to_object(L, type, 1);
    if (!pointer) raise(L, "invalid 'self'");
    return pointer;
}

void define_class(lua_State* L, const ObjectType& type) {
    push_new_table(L);
    set_tag(L, -1, tag_for(L, type));
    set_global(L, type.name);
}

void push_own_field(lua_State* L) {
    push_own_fields(L);
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
}

void set_own_field(lua_State* L) {
    push_own_fields(L);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    lua_rawset(L, -3);
}

size_t element_index(lua_State* L, size_t size) {
    const auto position = to_number(L, 2);
    if (!position) raise(L, "invalid type in array indexing.");
    // The first test is needed for 0, which would pass the second and wrap to a huge place. With
    // size 5, 1 gives 0, 5 gives 4 and 6 is refused.
    if (*position < 1 || static_cast<size_t>(*position) > size) raise(L, "array indexing out of range.");
    return *position - 1;
}

void refuse_argument(lua_State* L, int index, std::string_view expected) {
    raise(L, "error in function '" + own_name(L) + "'.\n     argument #" + std::to_string(index) + " " +
                 mismatch(L, index, expected));
}

void refuse_assignment(lua_State* L, int index, std::string_view expected) {
    raise(L, "invalid type in variable assignment.\n     value " + mismatch(L, index, expected));
}

void open_run_time(lua_State* L) {
    push_new_table(L);
    push_function(L, "type", type_of_value);
    raw_set_field(L, -2, "type");
    set_global(L, "tolua");
}

} // namespace binding
