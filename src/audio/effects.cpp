/*
 * Starts one-shot sounds on free channels and reports whether the event had something to play.
 * play_sound() and play_alert() first ask unplayable(), then apply their own rules against
 * repeats, and hand a filled-in record to start(), which picks a sample and a channel. The record
 * stays with the channel, where is_playing() and mix_effects() consult it later.
 */
#include "audio/effects.h"

#include "audio/channels.h"
#include "audio/recordings.h"
#include "audio/sound.h"
#include "audio/volumes.h"
#include "core/numbers.h"
#include "model/options.h"
#include "platform/ticks.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

/// By sound type.
constexpr std::array<const bool*, 6> OVERLAP_OPTIONS{&c_cfg.ovl_sfx_attack,    &c_cfg.ovl_sfx_command,
                                                     &c_cfg.ovl_sfx_misc,      &c_cfg.ovl_sfx_mon_attack,
                                                     &c_cfg.ovl_sfx_mon_spell, &c_cfg.ovl_sfx_mon_misc};

// Types 0 to 5 follow the player's options. A type outside the table, such as SOUND_TYPE_WEATHER
// with 7, may overlap unless its voice is the effects' one.
bool may_overlap(int type) {
    return has_index(OVERLAP_OPTIONS, type) ? *OVERLAP_OPTIONS[type] : voice_of(type) != Voice::effect;
}

bool is_playing(int event, int32_t player_id) {
    return std::ranges::any_of(channels(), [&](const Channel& channel) {
        return channel.use != ChannelUse::loop && channel.channel_sample == event &&
               channel.channel_player_id == player_id;
    });
}

/// The answer for an event that is unknown, disabled or without files; none for one that can be played.
std::optional<bool> unplayable(int event) {
    if (!has_index(samples, event)) return false;
    if (samples[event].disabled) return true;
    if (samples[event].files.empty()) return false;
    return std::nullopt;
}

/// Without a level, the channel keeps the one it has. When no channel is free, the sound is left out.
bool start(Channel sound, std::optional<int> level) {
    const auto [sample, failed] = pick_sample(sound.channel_sample);
    // A sample that the loader has not reached yet counts as left out, which gives true. Only a
    // failed load gives false.
    if (!sample) return !failed;

    sample_list& event = samples[sound.channel_sample];
    Channel* channel = free_channel();
    if (channel) {
        sound.number = channel->number;
        *channel = sound;
        // The mixer keeps a channel's volume from one sound to the next, so the level is set
        // before playing and holds from the first moment.
        if (level) Mix_Volume(sound.number, *level);
        Mix_PlayChannel(sound.number, sample, 0);
    }
    event.current_channel = channel ? sound.number : -1;
    // Alerts leave the tick alone, so they do not hold back an effect of the same event under
    // no_ovl_close_sfx.
    if (sound.use == ChannelUse::effect) event.started_timer_tick = ticks;
    return true;
}

std::optional<int> alert_level() {
    if (c_cfg.paging_max_volume) return LOUDEST;
    if (c_cfg.paging_master_volume) return master_level();
    return std::nullopt;
}

} // namespace

bool play_sound(int event, int type, int vol, int32_t player_id) {
    if (const auto answer = unplayable(event)) return *answer;
    if (!may_overlap(type) && is_playing(event, player_id)) return true;
    // Whoever caused it and whatever its type, an event starts once per tick under this option: a
    // second call while ticks is unchanged ends here.
    if (c_cfg.no_ovl_close_sfx && samples[event].started_timer_tick == ticks) return true;

    return start({.use = ChannelUse::effect,
                  .channel_sample = event,
                  .channel_type = type,
                  .channel_volume = vol,
                  .channel_player_id = player_id},
                 sound_level(voice_of(type), vol));
}

bool play_alert(int event) {
    if (const auto answer = unplayable(event)) return *answer;

    // Freeing the finished channels forgets where the alert played, once it has ended.
    channels();
    if (samples[event].current_channel != -1) return true;
    return start({.use = ChannelUse::alert, .channel_sample = event, .channel_type = SOUND_TYPE_AMBIENT},
                 alert_level());
}

void mix_effects() {
    for (const Channel& channel : channels()) {
        // Free channels are set too, because an alert without a level of its own keeps what it
        // finds there. Playing alerts keep their level, and mix_loops() sees to the loops.
        if (channel.use == ChannelUse::effect || channel.use == ChannelUse::free) {
            Mix_Volume(channel.number, sound_level(voice_of(channel.channel_type), channel.channel_volume));
        }
    }
}
