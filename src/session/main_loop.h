// The main loop.
#pragma once

/// One frame: sends, draws, waits for the server or a key, and runs the commands that were typed.
/// False when the connection has failed.
bool play_frame();

/// Plays until the connection fails.
void Input_loop();
