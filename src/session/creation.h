// Creating a character, step by step.
#pragma once

/// Fills `character` with the player's choices for cname, and remembers them in its birth file.
void get_char_info();
