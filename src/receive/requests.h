// The packets by which the server asks the player something.
#pragma once

int Receive_item();
int Receive_spell_request();
int Receive_direction();
int Receive_request_key();
int Receive_request_num();
int Receive_request_str();
int Receive_request_cfr();
int Receive_request_abort();
int Receive_pickup_check();
int Receive_pause();
