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

class Loop {
public:
    explicit Loop(Voice voice) : voice(voice) {}

    bool plays(int event) const {
        const Channel* channel = steady_channel();
        return channel && channel->event == event;
    }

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

    void mix() const {
        if (const Channel* channel = steady_channel()) Mix_Volume(channel->number, level());
    }

    void handle_fading() {
        if (!fading_in) return;
        const Channel* channel = find_channel();
        fading_in = channel && Mix_FadingChannel(channel->number) == MIX_FADING_IN;
        if (!fading_in) mix();
    }

private:
    int level() const { return level_at(voice, own_percent.value_or(voice_percent(voice))); }

    const Channel* find_channel() const {
        for (const Channel& channel : channels()) {
            if (channel.use == ChannelUse::loop && channel.voice == voice) return &channel;
        }
        return nullptr;
    }

    /// The loop's channel, unless the loop is on its way out.
    const Channel* steady_channel() const {
        const Channel* channel = find_channel();
        return channel && Mix_FadingChannel(channel->number) != MIX_FADING_OUT ? channel : nullptr;
    }

    void halt() const {
        if (const Channel* channel = find_channel()) Mix_HaltChannel(channel->number);
    }

    void fade_out() const {
        // The mixer refuses to fade a channel that is silent.
        const Channel* channel = steady_channel();
        if (channel && Mix_FadeOutChannel(channel->number, FADE_OUT_MS) == 0) halt();
    }

    void start(int event, std::optional<int> percent) {
        // The weather is asked for in every frame, but the surroundings only once, so they cannot wait for the loader.
        Mix_Chunk* sample = pick_sample(event, voice == Voice::ambient).audio;
        if (!sample) return;

        halt();
        Channel* channel = free_channel();
        if (!channel) return;

        *channel = {.number = channel->number, .use = ChannelUse::loop, .event = event, .voice = voice};
        own_percent = percent;
        Mix_Volume(channel->number, level());
        Mix_FadeInChannel(channel->number, sample, FOR_EVER, FADE_IN_MS);
        fading_in = true;
    }

    Voice voice;
    std::optional<int> own_percent;
    bool fading_in = false;
};

Loop weather(Voice::weather);
Loop ambient(Voice::ambient);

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
    if (weather.plays(event)) weather_vol_smooth = percent;
}

void mix_loops() {
    weather.set_percent(std::nullopt);
    ambient.mix();
}

void weather_handle_fading() { weather.handle_fading(); }

void ambient_handle_fading() { ambient.handle_fading(); }
