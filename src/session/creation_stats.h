// The step of creation that settles the stats, in whichever of the two ways the server wants.
#pragma once

/// Whether this server leaves the stats to the player at all.
bool player_chooses_stats();

/// False when the player goes back.
bool choose_stat_order();
