// The order in which `for`, foreach and next go through a table.
#pragma once

#include "script/dialect/values.h"

namespace dialect {

/// Like lua_next, in the order of the places that Lua 4.0 gives the keys.
bool next_entry(lua_State* L, int table);

} // namespace dialect
