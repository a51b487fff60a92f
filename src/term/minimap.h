// The sub-window that mirrors the map view.
#pragma once

/// Copies the map to the first window that has PW_MINIMAP, and makes the main terminal current.
void Term_update_minimap();
