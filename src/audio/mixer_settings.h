// How audio is set up for this run, and how loud the player wants it.
#pragma once

inline bool use_sound = false;
inline bool quiet_mode = false;     // audio was switched off on the command line or in the INI file
inline bool no_cache_audio = false; // files are loaded when they are first played, not in the background

inline int cfg_audio_rate = 44100;
inline int cfg_max_channels = 32;
inline int cfg_audio_buffer = 1024;

inline bool cfg_audio_master = true;
inline bool cfg_audio_music = true;
inline bool cfg_audio_sound = true;
inline bool cfg_audio_weather = true;

constexpr int FULL_VOLUME = 100;

// 0..FULL_VOLUME.
inline int cfg_audio_master_volume = FULL_VOLUME;
inline int cfg_audio_music_volume = FULL_VOLUME;
inline int cfg_audio_sound_volume = FULL_VOLUME;
inline int cfg_audio_weather_volume = FULL_VOLUME;

// How many lines of sound.cfg and music.cfg named a file that exists.
inline int audio_sfx = 0;
inline int audio_music = 0;

/// A few sounds alone do not make a pack.
inline bool has_sound_pack() { return audio_sfx > 3; }
inline bool has_music_pack() { return audio_music > 0; }
