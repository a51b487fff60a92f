// Keeps the sub-windows, and the screens that packets change, up to date.
#pragma once

/// Draws whatever is waiting to be drawn again; cheap when nothing is.
void window_stuff();
