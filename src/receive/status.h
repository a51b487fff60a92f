// The packets that are only shown, in the sidebar or on the status line.
#pragma once

int Receive_state();
int Receive_food();
int Receive_blind();
int Receive_confused();
int Receive_fear();
int Receive_poison();
int Receive_study();
int Receive_speed();
int Receive_cut();
int Receive_stun();
int Receive_bpr();
int Receive_monster_health();
int Receive_AFK();
int Receive_extra_status();
int Receive_party_stats();
int Receive_encumberment();
