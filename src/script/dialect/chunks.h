// Running script text and script files.
#pragma once

#include "script/dialect/errors.h"

#include <string_view>

namespace dialect {

/// Both leave the chunk's results on the stack; an error is reported and leaves nothing.
Outcome run_text(lua_State* L, std::string_view source, std::string_view name);
inline Outcome run_text(lua_State* L, std::string_view source) { return run_text(L, source, source); }
/// A file that cannot be read has no message.
Outcome run_file(lua_State* L, std::string_view name);

inline bool is_precompiled(std::string_view source) { return source.starts_with('\033'); }

} // namespace dialect
