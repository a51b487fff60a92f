// Looking around. The server moves the cursor or the view; each key is only passed on.
#pragma once

/// Describes one thing after another, or whatever lies at a position.
void cmd_look();

/// Scrolls the map view over the level.
void cmd_locate();
