/*
 * Steps through a table by running next_in_layout on the contents index that on_contents supplies.
 */
#include "script/dialect/traversal.h"

#include "script/dialect/layout.h"
#include "script/dialect/tags.h"

namespace dialect {

bool next_entry(lua_State* L, int table) {
    return on_contents(L, table, 1, [](lua_State* L, int contents) { return int{next_in_layout(L, contents)}; });
}

} // namespace dialect
