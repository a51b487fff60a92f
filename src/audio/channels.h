// What plays on each of the mixer's channels. Only the main thread keeps these records: it asks the mixer which
// channels have finished, so the mixer's own thread never touches them.
#pragma once

#include "audio/mixer_settings.h"

#include <cstdint>
#include <span>

enum class ChannelUse { free, effect, alert, loop };

struct Channel {
    int number = 0;
    ChannelUse use = ChannelUse::free;
    int channel_sample = -1;          // the sound event
    int channel_type = -1;            // its sound type
    int channel_volume = FULL_VOLUME; // the percentage that it was asked to be played at
    int32_t channel_player_id = 0;    // whose sound it is
};

// The channels of the weather loop and of the surroundings' loop, -1 while there is none.
// A loop ends when its channel is freed.
inline int weather_channel = -1;
inline int ambient_channel = -1;

void allocate_channels(int count);

/// All channels, with the finished ones freed.
std::span<Channel> channels();

/// The first free channel, or null.
Channel* free_channel();
