// What becomes of a macro whose action has failed.
#pragma once

#include "console/inkey.h"
#include "model/options.h"

/// The rest of its keys were meant for prompts that will not come, and would be taken for commands.
inline void stop_failed_macro() {
    if (c_cfg.safe_macros) flush_now();
}
