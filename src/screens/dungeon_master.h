// The dungeon master's menus. Anyone may open them: it is the server that checks the rights.
#pragma once

void cmd_master();
