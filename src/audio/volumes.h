// How loud things are played, on the mixer's scale of 0..128.
#pragma once

#include "audio/mixer_settings.h"

constexpr int LOUDEST = 128;

/// What a sound counts as, which decides the switch and the slider that it obeys.
enum class Voice { effect, ambient, weather };

/// The voice of a sound type; every type but the weather and the surroundings is an effect.
Voice voice_of(int type);

/// The voice's own slider, or `vol` percent of it.
int voice_percent(Voice voice, int vol = FULL_VOLUME);

/// The level at `percent` of the voice's scale, which replaces its slider; the switches and the grid still apply.
int level_at(Voice voice, int percent);

/// The level of a sound that is played at `vol` percent.
int sound_level(Voice voice, int vol = FULL_VOLUME);

int music_level();

/// The level of a sound that obeys only the master switch and slider.
int master_level();

/// Whether the voice and the master are switched on.
bool is_switched_on(Voice voice);
