// The screen that shows the character sheet.
#pragma once

void cmd_character();

/// Asks for a file name and writes a character dump; false when the player gave no name.
bool offer_character_dump();
