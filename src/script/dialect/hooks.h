// The hook that Lua 5.4 calls while a script's own debug hooks are set.
#pragma once

#include "script/dialect/values.h"

namespace dialect {

enum class Hook { call, line };

/// Replaces the script's hook by the function or nil on top of the stack, and leaves the former hook there.
void exchange_hook(lua_State* L, Hook hook);

} // namespace dialect
