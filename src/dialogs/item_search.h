// Finding an eligible item by what is written on it. The search by name is declared with the item prompt.
#pragma once

#include <optional>

/// The first item inscribed with '@' and `tag`, or with '@', the running command's key and `tag`,
/// on the sides that the ITEM_MODE_ bits allow.
std::optional<int> get_tag(int tag, int mode);
