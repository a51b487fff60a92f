// What warnings and the ways out of the program do on the desktop.
#pragma once

/// For the time before the windows exist: message boxes, and nothing to save.
void install_early_hooks();

/// From here on the program ends in good order: audio, connection, message log, INI file, windows.
void install_final_hooks();
