// Stands between the client and the file system, and lets it reach nothing but its library.
#pragma once

namespace fence {

/// From now on, an attempt to write outside the library is a finding.
void raise();

/// The player has typed what may be a path, and may write wherever that leads. Such writes now merely fail.
inline bool player_named_a_path = false;

/// Closes the files that are still open, and tells whether the library has been written to.
bool lower();

} // namespace fence
