// The connection to the desktop.
#pragma once

/// False when there is no desktop to show windows on.
bool open_display();
void close_display();

/// False under the drivers that only pretend to have windows.
bool anybody_can_see();
