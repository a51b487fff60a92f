#include "audio/loops.h"

#include "audio/channels.h"
#include "audio/recordings.h"
#include "audio/sound.h"
#include "audio/volumes.h"
#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <optional>

namespace {

constexpr int FADE_IN_MS = 500;
constexpr int FADE_OUT_MS = 2000;

int weather_current = -1; // the event that each loop plays
int ambient_current = -1;
bool weather_fading = false; // from the start of a loop until its fade-in is over
bool ambient_fading = false;
int weather_channel_volume = 0; // the level that each loop was given last; 0 while it is silent
int ambient_channel_volume = 0;

class Loop {
public:
    Loop(Voice voice, int& channel, int& current, bool& fading, int& channel_volume)
        : voice(voice), channel(channel), current(current), fading(fading), channel_volume(channel_volume) {}

    bool plays(int event) const { return is_steady() && current == event; }

    /// `percent` takes the place of the voice's slider.
    void request(int event, std::optional<int> percent = std::nullopt) {
        if (event == AUDIO_EVENT_STOP) return halt();
        if (event == AUDIO_EVENT_FADE) return is_switched_on(voice) && voice_percent(voice) > 0 ? fade_out() : halt();
        if (plays(event) || !has_index(samples, event) || samples[event].disabled) return;

        if (!samples[event].files.empty()) {
            start(event, percent);
        } else if (!percent) {
            fade_out();
        }
    }

    void set_percent(std::optional<int> percent) {
        own_percent = percent;
        mix();
    }

    void mix() {
        if (!is_steady()) return;
        channel_volume = level();
        Mix_Volume(channel, channel_volume);
    }

    void handle_fading() {
        if (!fading || (exists() && Mix_FadingChannel(channel) != MIX_NO_FADING)) return;
        mix();
        fading = false;
    }

private:
    int level() const { return level_at(voice, own_percent.value_or(voice_percent(voice))); }

    bool exists() const {
        channels(); // which frees the loop's channel once it has finished
        return channel != -1;
    }

    /// Whether the loop plays and is not on its way out.
    bool is_steady() const { return exists() && Mix_FadingChannel(channel) != MIX_FADING_OUT; }

    void halt() const {
        if (exists()) Mix_HaltChannel(channel);
    }

    void fade_out() const {
        // The mixer refuses to fade a channel that is silent, which would then go on for ever.
        if (!is_steady()) return;
        if (channel_volume == 0 || Mix_FadeOutChannel(channel, FADE_OUT_MS) == 0) Mix_HaltChannel(channel);
    }

    /// Replaces the loop on its channel, or starts one on a free channel.
    void start(int event, std::optional<int> percent) {
        // The weather is asked for in every frame, but the surroundings only once, so they cannot wait for the loader.
        Mix_Chunk* sample = pick_sample(event, voice == Voice::ambient).audio;
        if (!sample) return;

        Channel* record = exists() ? &channels()[channel] : free_channel();
        if (!record) return;
        *record = {.number = record->number, .use = ChannelUse::loop};
        channel = record->number;
        current = event;
        own_percent = percent;
        channel_volume = level();
        Mix_Volume(channel, channel_volume);

        const bool started = is_switched_on(voice) ? Mix_FadeInChannel(channel, sample, FOR_EVER, FADE_IN_MS) != -1
                                                   : Mix_PlayChannel(channel, sample, FOR_EVER) != -1;
        if (!started) Mix_HaltChannel(channel);
        fading = true;
    }

    Voice voice;
    int& channel;
    int& current;
    bool& fading;
    int& channel_volume;
    std::optional<int> own_percent;
};

Loop weather(Voice::weather, weather_channel, weather_current, weather_fading, weather_channel_volume);
Loop ambient(Voice::ambient, ambient_channel, ambient_current, ambient_fading, ambient_channel_volume);

std::array<int, 20> weather_smooth_avg; // the percentages that were asked for last, the newest first
int weather_vol_smooth = 0;
int weather_vol_smooth_anti_oscill = 0; // where it is heading

/// Follows a restless volume one percent at a time, and only once its average has moved far enough.
int smoothed(int percent) {
    constexpr int SLACK = 20;
    const int average =
        std::reduce(weather_smooth_avg.begin(), weather_smooth_avg.end()) / std::ssize(weather_smooth_avg);
    std::shift_right(weather_smooth_avg.begin(), weather_smooth_avg.end(), 1);
    weather_smooth_avg.front() = percent;

    if (std::abs(average - weather_vol_smooth) > SLACK) weather_vol_smooth_anti_oscill = average;
    weather_vol_smooth += std::clamp(weather_vol_smooth_anti_oscill - weather_vol_smooth, -1, 1);
    return weather_vol_smooth;
}

} // namespace

void play_sound_weather(int event) { weather.request(event); }

void play_sound_ambient(int event) { ambient.request(event); }

void play_sound_weather_vol(int event, int vol) {
    const int percent = voice_percent(Voice::weather, vol);
    if (weather.plays(event)) return weather.set_percent(smoothed(percent));

    weather.request(event, percent);
    if (!weather.plays(event)) return;

    // A new loop starts out steady, rather than sinking towards the volumes of an older one.
    weather_vol_smooth = weather_vol_smooth_anti_oscill = percent;
    weather_smooth_avg.fill(percent);
}

void mix_loops() {
    weather.set_percent(std::nullopt);
    ambient.mix();
}

void weather_handle_fading() { weather.handle_fading(); }

void ambient_handle_fading() { ambient.handle_fading(); }
