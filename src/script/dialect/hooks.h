// The one hook that Lua 5.4 calls while scripts run: it watches the time and serves the scripts' own debug hooks.
#pragma once

#include "script/dialect/values.h"

namespace dialect {

void watch_time(lua_State* thread);

enum class Hook { call, line };

/// Replaces the script's hook by the function or nil on top of the stack, and leaves the former hook there.
void exchange_hook(lua_State* L, Hook hook);

} // namespace dialect
