// The packets that fill the pack and the equipment.
#pragma once

int Receive_inven();
int Receive_inven_wide();
int Receive_equip();
int Receive_apply_auto_insc();
int Receive_inventory_revision();
int Receive_floor();
