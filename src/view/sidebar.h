// The fields left of the map. Each is drawn when its value arrives, and leaves the cursor where it was.
#pragma once

#include <string>

/// A stat value in six columns, such as " 18/50".
std::string cnv_stat(int value);

/// The level and experience rows, from the player record.
void prt_level();
