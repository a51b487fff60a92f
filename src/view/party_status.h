// The parts of the party and guild screens that packets change.
#pragma once

// Set while the party menu, or the guild options screen, is open.
inline bool party_mode = false;
inline bool guildcfg_mode = false;

// What screen_depth() is while nothing covers them.
inline int party_screen_level = 0;
inline int guildcfg_screen_level = 0;

/// The menu entries and status lines that depend on the player's party and guild.
void display_party_status();

/// The guild's share of them. Its line takes the place of the party's owner on an old server's menu.
void display_guild_status();

void display_guild_config();
