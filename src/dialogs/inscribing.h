// Writing on items, which many screens offer.
#pragma once

void cmd_inscribe();
void cmd_uninscribe();

/// Asks the server for the inscription that the rules give a slot; a slot that does not exist is ignored.
void apply_auto_inscriptions(int slot, bool force);
