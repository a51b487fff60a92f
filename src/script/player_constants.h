// The numbers of skills, slots, stats and races, as the server's scripts name them.
#pragma once

struct lua_State;

void define_player_constants(lua_State* L);
