// The standard libraries of Lua 4.0, all of whose functions are globals.
#pragma once

#include "script/dialect/values.h"

#include <cstdint>

namespace dialect {

void open_base_library(lua_State* L);
void open_table_library(lua_State* L);
void open_string_library(lua_State* L);
void open_debug_library(lua_State* L);

/// A table's field n, or else its highest numeric key.
int32_t size_of_table(lua_State* L, int table);

/// The script function `format`.
int format_text(lua_State* L);

} // namespace dialect
