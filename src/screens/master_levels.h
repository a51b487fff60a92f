// The dungeon master's menus that shape the world.
#pragma once

void cmd_master_aux_level();
void cmd_master_aux_build();
void cmd_master_aux_generate();
