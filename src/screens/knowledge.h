// The knowledge menu, and the commands that open the server's listings.
#pragma once

void cmd_check_misc();

void cmd_uniques();
void cmd_artifacts();
void cmd_players();
void cmd_player_equip();
void cmd_high_scores();
void cmd_help();
