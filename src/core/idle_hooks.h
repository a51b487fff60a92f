// Functions with a fixed answer, for filling a hook slot that has nothing to do.
#pragma once

#include <string_view>

inline void func_nothing() {}
inline int func_success() { return 0; }
inline int func_problem() { return 1; }
inline int func_failure() { return -1; }
inline bool func_true() { return true; }
inline bool func_false() { return false; }

/// Where a server would tell one of its players; a client has nobody to tell.
inline void msg_format(int /*player*/, std::string_view /*fmt*/, const auto&...) {}
