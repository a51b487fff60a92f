// The connection to the desktop.
#pragma once

/// No wait for events is longer: a signal that comes just before the sleep does not end it.
constexpr int LONGEST_SLEEP_MS = 1000;

/// False when there is no desktop to show windows on.
bool open_display();
void close_display();

/// False under the drivers that only pretend to have windows.
bool anybody_can_see();
