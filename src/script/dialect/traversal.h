// The order in which `for`, foreach and next go through a table.
#pragma once

#include "script/dialect/values.h"

namespace dialect {

/// Like lua_next, but a list comes first and in its own order, however it was filled.
bool next_entry(lua_State* L, int table);

} // namespace dialect
