// The commands that need no item and no direction.
#pragma once

/// Passes on a key that means nothing to the client.
void cmd_raw_key(int key);

void cmd_redraw();
