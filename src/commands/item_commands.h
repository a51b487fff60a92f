// The commands that begin by asking for an item.
#pragma once

void cmd_wield();
void cmd_wield2();
void cmd_take_off();
void cmd_observe();
