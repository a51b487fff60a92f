// Sounds that are played once.
#pragma once

#include <cstdint>

/// False when the event has nothing to play; true too when the sound was left out on purpose.
bool play_sound(int event, int type, int vol, int32_t player_id);

/// The page or the warning, whose loudness has options of its own.
bool play_alert(int event);

/// Applies the current volumes to the effects that are playing.
void mix_effects();
