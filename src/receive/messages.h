// The packets that carry a line for the player to read.
#pragma once

int Receive_message();
int Receive_target_info();
