/*
 * Passes the program's audio calls on to the hooks, which do nothing until an engine has filled
 * them. With use_sound off, sounds, music, loops and mixing stop here, while alerts, the frame's
 * upkeep and the final fade still reach the hooks.
 */
#include "audio/sound.h"

#include "audio/hooks.h"
#include "audio/mixer_settings.h"

// With use_sound off this gives true, so that the caller does not go looking for another event.
bool sound(int event, int type, int vol, int32_t player_id) {
    return !use_sound || audio_hooks.sound_hook(event, type, vol, player_id);
}

bool music(int event) { return !use_sound || audio_hooks.music_hook(event); }

void sound_weather(int event) {
    if (use_sound) audio_hooks.sound_weather_hook(event);
}

void sound_weather_vol(int event, int vol) {
    if (use_sound) audio_hooks.sound_weather_hook_vol(event, vol);
}

void sound_ambient(int event) {
    if (use_sound) audio_hooks.sound_ambient_hook(event);
}

bool sound_page() { return audio_hooks.alert_hook(page_sound_idx); }

bool sound_warning() { return audio_hooks.alert_hook(warning_sound_idx); }

void set_mixing() {
    if (use_sound) audio_hooks.mixing_hook();
}

void toggle_music() {
    // The switch flips even when use_sound is off; set_mixing() then leaves the mixer alone.
    cfg_audio_music = !cfg_audio_music;
    set_mixing();
}

void toggle_audio() {
    cfg_audio_master = !cfg_audio_master;
    set_mixing();
}

void tend_audio() { audio_hooks.frame_hook(); }

void mixer_fadeall() { audio_hooks.fade_hook(); }
