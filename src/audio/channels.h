// What plays on each of the mixer's channels. Only the main thread keeps these records: it asks the mixer which
// channels have finished, so the mixer's own thread never touches them.
#pragma once

#include "audio/mixer_settings.h"
#include "audio/volumes.h"

#include <cstdint>
#include <span>

enum class ChannelUse { free, effect, alert, loop };

struct Channel {
    int number = 0;
    ChannelUse use = ChannelUse::free;
    int event = -1;
    Voice voice = Voice::effect;
    int vol = FULL_VOLUME; // what the sound was asked to be played at
    int32_t player_id = 0;
};

void allocate_channels(int count);

/// All channels, with the finished ones freed.
std::span<Channel> channels();

/// The first free channel, or null.
Channel* free_channel();
