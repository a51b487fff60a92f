// The packets that say who and where the character is, and what it has achieved.
#pragma once

int Receive_char_info();
int Receive_various();
int Receive_history();
int Receive_title();
int Receive_depth();
int Receive_unique_monster();
int Receive_chardump();
