// The way into the host's interpreter, for the rest of this folder.
#pragma once

#include "core/text.h"
#include "script/dialect/values.h"

#include <functional>
#include <string>

/// Runs `work` on an empty stack; false after a script error, which has been shown.
bool with_scripts(const std::function<void(lua_State*)>& work);

/// A result that is missing or of another type counts as 0, or as the empty text.
inline int number_result(lua_State* L, int index) { return dialect::to_number(L, index).value_or(0); }
inline std::string text_result(lua_State* L, int index) {
    return std::string(until_nul(dialect::to_text(L, index).value_or("")));
}
