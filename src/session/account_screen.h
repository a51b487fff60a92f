// The screen on which the player enters the account's name and password.
#pragma once

/// Edits nick and pass.
void get_char_name();
