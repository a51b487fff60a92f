// The commands that act in a direction.
#pragma once

// These take the direction that came with the key, and ask when there was none.
void cmd_walk();
void cmd_run();
void cmd_tunnel();
void cmd_open();
void cmd_close();
void cmd_bash();
void cmd_disarm();
void cmd_spike();

// These always ask.
void cmd_fire();
void cmd_steal();
