// The options that act the moment they change.
#pragma once

/// Applies row `i` of option_info, which has just been set to `yes`; `playing` when the game screen is up.
void check_immediate_options(int i, bool yes, bool playing);
