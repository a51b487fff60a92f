// The packets that describe skills, spells and techniques.
#pragma once

int Receive_skill_init();
int Receive_skill_info();
int Receive_skill_points();
int Receive_spell_info();
int Receive_technique_info();
