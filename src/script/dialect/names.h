// The names that translated code and the run time agree on.
#pragma once

#include <string_view>

namespace dialect {

/// A script's variables are prefixed, which keeps them apart from Lua 5.4's reserved words and from our own locals.
inline constexpr std::string_view LOCAL_PREFIX = "v_";
inline constexpr std::string_view UPVALUE_PREFIX = "u_";
/// The state of a loop, which Lua 4.0 names in parentheses: "(limit)", "(step)" and "(table)".
inline constexpr std::string_view STATE_PREFIX = "s_";

/// What a chunk has left to run before it looks at the clock.
inline constexpr std::string_view BUDGET = "b_";

/// What translated code calls where the two languages differ. They sit among the globals under names that no script
/// can spell.
namespace helper {
inline constexpr char WRAP[] = "(wrap)";         // the result of 5.4's arithmetic -> a 32-bit integer
inline constexpr char POWER[] = "(power)";       // a, b -> a ^ b
inline constexpr char TABLE[] = "(table)";       // [items, list size, record size[, record first]] -> a table
inline constexpr char TABLES[] = "(tables)";     // items, shape -> a table, with the tables that are its items
inline constexpr char CONCAT[] = "(concat)";     // ... -> their concatenation
inline constexpr char PACK[] = "(pack)";         // ... -> arg
inline constexpr char METHOD[] = "(method)";     // object, name -> the method, bound to the object
inline constexpr char FIRST[] = "(first)";       // start, limit, step -> first index or nil, limit, step
inline constexpr char ADVANCE[] = "(advance)";   // index, limit, step -> next index or nil
inline constexpr char TRAVERSE[] = "(traverse)"; // table -> table, its first key and value
inline constexpr char NEXT[] = "(next)";         // table, key -> the next key and value, or nil
inline constexpr char RENEW[] = "(renew)";       // -> the budget, once it is sure that there is time left
} // namespace helper

} // namespace dialect
