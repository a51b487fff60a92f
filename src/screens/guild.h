// The screen that shows a guild's configuration and lets its master change it.
#pragma once

void cmd_guild_options();
