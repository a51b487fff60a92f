// The packets that carry the character's figures.
#pragma once

int Receive_hp();
int Receive_sp();
int Receive_stamina();
int Receive_sanity();
int Receive_stat();
int Receive_ac();
int Receive_plusses();
int Receive_gold();
int Receive_experience();
int Receive_skills();
int Receive_boni_col();
