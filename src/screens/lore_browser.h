// Searching the monsters and the artifacts of the local game files, and reading and pasting their pages.
#pragma once

void monster_lore();
void artifact_lore();
