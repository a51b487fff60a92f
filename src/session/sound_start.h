// Starts the audio engine and introduces it to the scripts, which name its events.
#pragma once

void init_sound();
