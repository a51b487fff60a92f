// The matrix in which the player decides which view each sub-window shows.
#pragma once

void do_cmd_options_win();
