// The packets that make a sound.
#pragma once

int Receive_sound();
int Receive_music();
int Receive_sfx_ambient();
int Receive_sfx_volume();
int Receive_beep();
int Receive_warning_beep();
