// What follows when the player drags a window's edge. The main window snaps to one of two heights.
#pragma once

#include "desktop/term_data.h"

constexpr int snapped_rows(int rows) { return rows > NORMAL_ROWS ? MAX_ROWS : NORMAL_ROWS; }

void resize_main_window_win(int cols, int rows);

/// The window's size has changed, by whoever's doing.
void window_resized(term_data& td);

/// SDL does not tell when a drag ends, so the main window snaps once its size has been still for a moment.
void snap_when_still();
bool snap_is_pending();
