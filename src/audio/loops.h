// The two sounds that go on until they are ended: the weather and the surroundings.
#pragma once

// Each takes an event, AUDIO_EVENT_FADE or AUDIO_EVENT_STOP.
void play_sound_weather(int event);
void play_sound_ambient(int event);

/// The weather at a volume of its own, which follows repeated calls smoothly.
void play_sound_weather_vol(int event, int vol);

/// Applies the current volumes to both.
void mix_loops();

// These apply the changes of volume that came during a fade-in, once it is over.
void weather_handle_fading();
void ambient_handle_fading();
