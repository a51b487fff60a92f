// Puts the client back as it was: its variables, and all that it has allocated. Its state is global and it ends by
// exiting, so this is what lets one process run input after input with nothing carried over. Forking for each input
// would do the same, but takes many times as long as the run.
#pragma once

namespace snapshot {

/// Once.
void take();

/// What is allocated from now on belongs to the run.
void begin_run();

/// Frees what the run has allocated, without destructors, and brings back all that it has changed or freed.
void restore();

} // namespace snapshot
