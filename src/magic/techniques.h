// What fighters choose in place of spells: stances, techniques and breath.
#pragma once

void do_stance();
void do_melee_technique();
void do_ranged_technique();
void do_breath();
