// Operations on the bits of 32-bit numbers, for which the dialect has no operators.
#pragma once

struct lua_State;

void open_bit_library(lua_State* L);
