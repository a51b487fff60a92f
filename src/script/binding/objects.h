// The untyped half of the binder: the objects through which scripts refer to the program's records and arrays.
#pragma once

#include "script/dialect/values.h"

#include <string_view>

namespace binding {

/// One for each bound C++ type. Its two functions are the "gettable" and "settable" methods of the type's tag.
struct ObjectType {
    const char* name;
    lua_CFunction get, set;
};

/// A null pointer gives nil.
void push_object(lua_State* L, const ObjectType& type, void* pointer);
/// Null for anything but an object of this type.
void* to_object(lua_State* L, const ObjectType& type, int index);
/// The same for the first argument of a tag method, where anything else is an error.
void* self(lua_State* L, const ObjectType& type);

/// A class is a global of its name. It has the tag of its objects but refers to no record, so its fields are errors.
void define_class(lua_State* L, const ObjectType& type);

/// Scripts may keep fields of their own in a record's object; these two serve (object, key[, value]).
void push_own_field(lua_State* L);
void set_own_field(lua_State* L);

/// The place, counted from 0, of the element that argument 2 names by its script index, which counts from 1.
size_t element_index(lua_State* L, size_t size);

[[noreturn]] void refuse_argument(lua_State* L, int index, std::string_view expected);
[[noreturn]] void refuse_assignment(lua_State* L, int index, std::string_view expected);

/// Defines the table `tolua`, whose function `type` also knows the bound types by name.
void open_run_time(lua_State* L);

} // namespace binding
