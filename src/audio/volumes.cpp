/*
 * Combines the switches, the sliders and a grid volume into a mixer level of 0..LOUDEST. A
 * percentage and the master slider each go through the exponential table, and the grid volume then
 * scales the product linearly. set_grid_volume_goals only picks where the grid volumes are
 * heading; they move when step_grid_volumes is called, again and again until both have arrived.
 */
#include "audio/volumes.h"

#include "audio/sound.h"
#include "core/numbers.h"

#include <algorithm>
#include <array>

namespace {

/// By percentage; it rises exponentially, as the ear expects.
constexpr std::array<int, FULL_VOLUME + 1> evlt{
    12, 13, 13, 14, 14, 14, 15, 15, 15, 16, 16, 16, 17,  17,  18,  18,  18,  19,  19,  20,  20,  21,  21, 22, 22, 23,
    23, 24, 24, 25, 25, 26, 27, 27, 28, 29, 29, 30, 31,  31,  32,  33,  34,  34,  35,  36,  37,  38,  38, 39, 40, 41,
    42, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53, 54, 56,  57,  58,  60,  61,  63,  64,  65,  67,  69,  70, 72, 73, 75,
    77, 79, 81, 82, 84, 86, 88, 90, 93, 95, 97, 99, 102, 104, 106, 109, 111, 114, 117, 119, 122, 125, 128};

int as_percentage(int value) { return std::clamp(value, 0, FULL_VOLUME); }

/// A percentage that glides to its goal in about GLIDE_STEPS steps.
struct GridVolume {
    static constexpr int GLIDE_STEPS = 30;

    void aim_at(int new_goal) {
        goal = as_percentage(new_goal);
        step = (goal - percent) / GLIDE_STEPS;
        // A distance under GLIDE_STEPS divides to 0, which would never arrive, so it goes by 1
        // instead.
        if (step == 0) step = goal > percent ? 1 : -1;
    }

    /// False once it has arrived.
    bool move() {
        if (percent == goal) return false;
        // Stops at the goal: from 0 to 100 the step is 3, and after 99 comes 100, not 102.
        percent = step > 0 ? std::min(percent + step, goal) : std::max(percent + step, goal);
        return true;
    }

    int percent = FULL_VOLUME;
    int goal = FULL_VOLUME;
    int step = 0;
};

GridVolume grid_ambient_volume;
GridVolume grid_weather_volume;

int grid_percent(Voice voice) {
    if (voice == Voice::effect) return FULL_VOLUME;
    return voice == Voice::weather ? grid_weather_volume.percent : grid_ambient_volume.percent;
}

int under_master(int percent) {
    if (!cfg_audio_master) return 0;
    // Multiplying first keeps the integers precise: entries 64 and 128 give 8192 / 128 = 64.
    return nearest_entry(evlt, percent) * nearest_entry(evlt, cfg_audio_master_volume) / LOUDEST;
}

} // namespace

Voice voice_of(int type) {
    if (type == SOUND_TYPE_WEATHER) return Voice::weather;
    return type == SOUND_TYPE_AMBIENT ? Voice::ambient : Voice::effect;
}

int voice_percent(Voice voice, int vol) {
    // Effects and ambient sounds share one slider.
    const int slider = voice == Voice::weather ? cfg_audio_weather_volume : cfg_audio_sound_volume;
    // A `vol` of 50 on a slider at 80 gives 40.
    return as_percentage(vol) * as_percentage(slider) / FULL_VOLUME;
}

int level_at(Voice voice, int percent) {
    return is_switched_on(voice) ? under_master(percent) * grid_percent(voice) / FULL_VOLUME : 0;
}

int sound_level(Voice voice, int vol) { return level_at(voice, voice_percent(voice, vol)); }

int music_level() { return cfg_audio_music ? under_master(cfg_audio_music_volume) : 0; }

int master_level() { return under_master(FULL_VOLUME); }

bool is_switched_on(Voice voice) {
    return cfg_audio_master && (voice == Voice::weather ? cfg_audio_weather : cfg_audio_sound);
}

void set_grid_volume_goals(int ambient, int weather) {
    grid_ambient_volume.aim_at(ambient);
    grid_weather_volume.aim_at(weather);
}

void step_grid_volumes() {
    // Both must move before the test, because || would skip the weather whenever the ambient
    // volume had moved.
    const bool ambient_moved = grid_ambient_volume.move();
    const bool weather_moved = grid_weather_volume.move();
    if (ambient_moved || weather_moved) set_mixing();
}
