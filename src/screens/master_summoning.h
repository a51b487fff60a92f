// The dungeon master's menus that summon monsters: first what, then how.
#pragma once

void cmd_master_aux_summon();
