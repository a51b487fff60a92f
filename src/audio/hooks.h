// What a running engine does for the functions of sound.h. Until one starts, the slots do nothing.
#pragma once

#include <cstdint>

struct AudioHooks {
    bool (*sound_hook)(int event, int type, int vol, int32_t player_id) = [](int, int, int, int32_t) { return false; };
    bool (*music_hook)(int event) = [](int) { return false; };
    bool (*alert_hook)(int event) = [](int) { return false; };
    void (*sound_weather_hook)(int event) = [](int) {};
    void (*sound_weather_hook_vol)(int event, int vol) = [](int, int) {};
    void (*sound_ambient_hook)(int event) = [](int) {};
    void (*mixing_hook)() = [] {};
    void (*frame_hook)() = [] {};
    void (*fade_hook)() = [] {};
};

inline AudioHooks audio_hooks;
