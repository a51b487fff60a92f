// Where Lua 4.0 places each key of a table. A traversal goes through those places in order, so scripts see them, and
// every script table keeps a record of them beside the Lua 5.4 table that holds its values.
#pragma once

#include "script/dialect/values.h"

namespace dialect {

/// Makes the table at `table` a script table, with room for `items` keys before it first grows. Keys that it holds
/// already are placed in the order in which Lua 5.4 gives them.
void lay_out(lua_State* L, int table, int items);

/// Gives the key on top of the stack, which it pops, a place in the table unless it has one. The value is for the
/// caller to store afterwards: until then the key has none, which counts when the table grows.
void place_key(lua_State* L, int table);

/// Replaces the key on top of the stack by the key and the value that follow it in the table, or pops it and gives
/// false at the end. A key that has no place in the table is an error.
bool next_in_layout(lua_State* L, int table);

/// Hands the record of where the keys are to another table, which is about to take over the entries.
void move_layout(lua_State* L, int from, int to);

} // namespace dialect
