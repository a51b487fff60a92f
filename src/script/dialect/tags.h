// Tags and tag methods, and the tables and userdata that carry them.
#pragma once

#include "script/dialect/values.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace dialect {

using Tag = int32_t;

/// The tags of the basic types; new_tag counts on from there.
enum : Tag { USERDATA_TAG, NIL_TAG, NUMBER_TAG, STRING_TAG, TABLE_TAG, FUNCTION_TAG, FIRST_NEW_TAG };

enum class Event {
    gettable,
    settable,
    index,
    getglobal,
    setglobal,
    add,
    sub,
    mul,
    div,
    pow,
    unm,
    lt,
    concat,
    function
};
inline constexpr const char* EVENT_NAMES[]{"gettable", "settable", "index",  "getglobal", "setglobal",
                                           "add",      "sub",      "mul",    "div",       "pow",
                                           "unm",      "lt",       "concat", "function"};
inline const char* name_of(Event event) { return EVENT_NAMES[static_cast<int>(event)]; }

void open_tags(lua_State* L);

Tag new_tag(lua_State* L);
bool tag_exists(lua_State* L, Tag tag);
Tag tag_of(lua_State* L, int index);
/// Gives a table a tag made by new_tag.
void set_tag(lua_State* L, int table, Tag tag);

/// Events in which the language's own behaviour cannot be replaced.
bool accepts_method(Tag tag, Event event);
/// Pushes the method, or nothing if there is none.
bool push_tag_method(lua_State* L, Tag tag, Event event);
/// Pops a function or nil.
void set_tag_method(lua_State* L, Tag tag, Event event);
/// Whether some tag has a method for which `wanted` holds.
bool any_method(lua_State* L, const std::function<bool(Tag tag, Event event)>& wanted);
/// The event for which some tag has this function as its method.
std::optional<Event> event_served_by(lua_State* L, int function);

/// Pushes the Lua 5.4 metatable of the values with this tag. All new tags share one.
void push_metatable(lua_State* L, Tag tag);

void push_new_table(lua_State* L);

/// Applies an operation, whose operands are on top of the stack, to the Lua 5.4 table that holds a table's contents.
using RawOperation = int (*)(lua_State* L, int contents);
int on_contents(lua_State* L, int table, int operands, RawOperation operation);

/// Like lua_rawget and lua_rawset. Script tables must be reached through these: see set_tag.
int raw_get(lua_State* L, int table);
void raw_set(lua_State* L, int table);
int raw_get_item(lua_State* L, int table, int32_t position);
void raw_set_item(lua_State* L, int table, int32_t position);
void raw_set_field(lua_State* L, int table, const char* name);

/// The same pointer with the same tag is always the same value. Its one user value is for the host.
void push_userdata(lua_State* L, void* pointer, Tag tag);
void* pointer_of(lua_State* L, int userdata);

} // namespace dialect
