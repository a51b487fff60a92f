// What the operators do when Lua 5.4 cannot decide alone: its metamethods find and call the tag methods, and the
// helpers of names.h correct its results.
#pragma once

#include "script/dialect/tags.h"

namespace dialect {

void open_operators(lua_State* L);

/// Has Lua 5.4 hand this event over for values with this tag. Until a tag method makes that necessary it raises the
/// error itself, which is better: it knows the name of the variable at fault.
void intercept(lua_State* L, Tag tag, Event event);
/// Gives the event back to Lua 5.4 where no tag method needs it any longer, after one has been removed.
void release(lua_State* L, Tag tag, Event event);

/// Whether the function is the one that calls a value through its "function" tag method.
bool is_call_of_value(lua_CFunction function);

} // namespace dialect
