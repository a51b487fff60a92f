// Script errors. Each is handed to the global _ERRORMESSAGE once, where it happens, and then unwinds in silence.
#pragma once

#include "script/dialect/values.h"

#include <string_view>

namespace dialect {

enum class Outcome { done, run_time_error, file_error, syntax_error, memory_error, handler_error };

[[noreturn]] void raise(lua_State* L, std::string_view message);
/// Unwinds without a message, or because of an error that has had its message.
[[noreturn]] void raise_reported(lua_State* L);

/// Calls the function beneath `arguments` values. Its results take their place; after an error nothing does.
Outcome protected_call(lua_State* L, int arguments);

/// Defines _ALERT, and an _ERRORMESSAGE that passes the message and a traceback on to it.
void open_error_handlers(lua_State* L);

} // namespace dialect
