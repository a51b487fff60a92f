// The eight windows, from the start of the program to its end.
#pragma once

/// Reads the INI file, opens the windows that it wants shown and makes the main terminal current.
void init_windows();

void close_windows();
