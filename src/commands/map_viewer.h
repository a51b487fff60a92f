// The map of the whole level, or of the wilderness.
#pragma once

enum MapMode { MAP_OF_LEVEL, MAP_OF_WILDERNESS };

void cmd_map(MapMode mode);
