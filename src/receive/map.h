// The packets that draw the map.
#pragma once

int Receive_line_info();
int Receive_char();
int Receive_mini_map_pos();
int Receive_flush();
