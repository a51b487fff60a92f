// Global variables, with their "getglobal" and "setglobal" events.
#pragma once

#include "script/dialect/values.h"

#include <string_view>

namespace dialect {

void push_globals(lua_State* L);
/// Pops the table that holds the globals from now on.
void replace_globals(lua_State* L);

void get_global(lua_State* L, std::string_view name);
/// Pops the value.
void set_global(lua_State* L, std::string_view name);
/// Without the event; gives the value's type.
int raw_get_global(lua_State* L, std::string_view name);

/// Pushes what translated code has as its _ENV: a table that passes every name on to the functions above.
void push_environment(lua_State* L);

} // namespace dialect
