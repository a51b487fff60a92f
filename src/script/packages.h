// All that scripts can reach of the program.
#pragma once

struct lua_State;

/// Bit operations, the screen, questions, the senders, and running other scripts.
void tolua_util_open(lua_State* L);

/// The player record, the items and the item prompt.
void tolua_player_open(lua_State* L);

/// The tables of schools and spells.
void tolua_spells_open(lua_State* L);
