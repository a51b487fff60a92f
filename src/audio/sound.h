// Audio as the rest of the program sees it. Every call is safe whether or not the engine runs.
#pragma once

#include <cstdint>
#include <string>

enum {
    SOUND_TYPE_ATTACK,
    SOUND_TYPE_COMMAND,
    SOUND_TYPE_MISC,
    SOUND_TYPE_MON_ATTACK,
    SOUND_TYPE_MON_SPELL,
    SOUND_TYPE_MON_MISC,
    SOUND_TYPE_WEATHER = 7,
    SOUND_TYPE_AMBIENT,
};

/// In place of an event, these end the weather or ambient loop.
enum { AUDIO_EVENT_STOP = -2, AUDIO_EVENT_FADE = -1 };

/// Scripts number and name the events; this is how the engine asks them.
struct AudioEventNames {
    std::string (*sound_name)(int event);
    std::string (*music_name)(int event);
};

/// Starts the engine; 0 when it runs, and 1 after a warning when it does not.
int init_sound_sdl(AudioEventNames names);

// The events that the client plays by itself; -1 when the scripts name none.
inline int page_sound_idx = -1;
inline int warning_sound_idx = -1;
inline int rain1_sound_idx = -1;
inline int rain2_sound_idx = -1;
inline int snow1_sound_idx = -1;
inline int snow2_sound_idx = -1;
inline int browse_sound_idx = -1;
inline int browsebook_sound_idx = -1;

// These two give false when the event could not be played, so that the caller may try another.
bool sound(int event, int type, int vol, int32_t player_id);
bool music(int event);

void sound_weather(int event);
void sound_weather_vol(int event, int vol);
void sound_ambient(int event);

// These give false when there is no such sound, so that the caller may beep instead.
bool sound_page();
bool sound_warning();

/// Makes a change of the switches or volumes heard.
void set_mixing();
void toggle_music();
void toggle_audio();

/// How loud the surroundings and the weather are where the player stands; the volumes glide to these percentages.
void set_grid_volume_goals(int ambient, int weather);

/// Moves the two volumes one step closer to their goals.
void step_grid_volumes();

/// Once per frame: finishes fades, and starts the song that waited for the last one to end.
void tend_audio();

void mixer_fadeall();
