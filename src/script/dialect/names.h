// The names that translated code and the run time agree on.
#pragma once

#include <string_view>

namespace dialect {

/// A script's variables are prefixed, which keeps them apart from Lua 5.4's reserved words and from our own locals.
inline constexpr std::string_view local_prefix = "v_";
inline constexpr std::string_view upvalue_prefix = "u_";

/// What translated code calls where the two languages differ. They sit among the globals under names that no script
/// can spell.
namespace helper {
inline constexpr char wrap[] = "(wrap)";         // the result of 5.4's arithmetic -> a 32-bit integer
inline constexpr char power[] = "(power)";       // a, b -> a ^ b
inline constexpr char table[] = "(table)";       // a fresh table[, more entries] -> the table, with the default tag
inline constexpr char pack[] = "(pack)";         // ... -> arg
inline constexpr char method[] = "(method)";     // object, name -> the method, bound to the object
inline constexpr char first[] = "(first)";       // start, limit, step -> first index or nil, limit, step
inline constexpr char advance[] = "(advance)";   // index, limit, step -> next index or nil
inline constexpr char traverse[] = "(traverse)"; // table -> iterator, table
} // namespace helper

} // namespace dialect
