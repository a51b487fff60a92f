// The keys of the INI file: read before the windows open, and written back at the end.
#pragma once

void load_prefs();
void save_prefs();
