// Getting the player's attention.
#pragma once

/// Answers a key that was not accepted, and discards what was typed ahead.
void bell();

void page();
void warning_page();
