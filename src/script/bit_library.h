// Operations on the bits of 32-bit numbers, for which the dialect has no operators.
#pragma once

struct lua_State;

/// These check their arguments as the standard libraries do, and ignore any that are left over.
void open_bitlib(lua_State* L);

/// The util package's, which insist on their exact number of arguments. Four of them replace those above.
void define_bound_bit_functions(lua_State* L);
