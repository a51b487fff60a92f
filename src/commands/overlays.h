// The pack and the equipment, shown over the map until a key is pressed.
#pragma once

void cmd_inven();
void cmd_equip();
