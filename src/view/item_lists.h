// The pack and the equipment as lists.
#pragma once

/// The left column of the lists that are drawn over the map; each list leaves the column it used.
constexpr int DEFAULT_COMMAND_GAP = 50;
inline int command_gap = DEFAULT_COMMAND_GAP;

/// These fill a sub-window.
void display_inven();
void display_equip();

/// These draw the eligible items over the right side of the map.
void show_inven();
void show_equip();
