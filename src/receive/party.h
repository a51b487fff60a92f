// The packets that describe the player's party and guild.
#pragma once

int Receive_party();
int Receive_guild();
int Receive_guild_config();
