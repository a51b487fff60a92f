// The packets that open, fill and close the store screen.
#pragma once

int Receive_store_info();
int Receive_store();
int Receive_store_wide();
int Receive_store_action();
int Receive_store_special_str();
int Receive_store_special_char();
int Receive_store_special_clr();
int Receive_sell();
int Receive_store_kick();
