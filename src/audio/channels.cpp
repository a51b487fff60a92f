/*
 * Keeps one record per mixer channel and brings it up to date by polling. channels() clears the
 * records whose channel has stopped, and free_channel() goes through it, so both show finished
 * channels as free. Clearing also withdraws the channel number from the loops and from the sample
 * that was on it.
 */
#include "audio/channels.h"

#include "audio/recordings.h"
#include "audio/volumes.h"
#include "core/numbers.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<Channel> records;

void clear_channel(Channel& channel) {
    // An alert may keep the level that it finds on its channel, which must not be the weather's or another alert's.
    if (channel.use == ChannelUse::alert || channel.use == ChannelUse::loop ||
        voice_of(channel.channel_type) == Voice::weather) {
        Mix_Volume(channel.number, sound_level(Voice::effect));
    }

    if (channel.number == weather_channel) weather_channel = -1;
    if (channel.number == ambient_channel) ambient_channel = -1;
    // The event may have started again on another channel since, so only the channel that it still
    // names resets it.
    if (has_index(samples, channel.channel_sample) &&
        samples[channel.channel_sample].current_channel == channel.number) {
        samples[channel.channel_sample].current_channel = -1;
    }
    channel = {channel.number};
}

} // namespace

void allocate_channels(int count) {
    records.clear();
    weather_channel = ambient_channel = -1;
    // The mixer may grant fewer channels than were asked for. A record's index equals its channel
    // number, and loops.cpp relies on that.
    for (int number = 0, granted = Mix_AllocateChannels(count); number < granted; number++) records.push_back({number});
}

std::span<Channel> channels() {
    for (Channel& channel : records) {
        if (channel.use != ChannelUse::free && !Mix_Playing(channel.number)) clear_channel(channel);
    }
    return records;
}

Channel* free_channel() {
    const auto all = channels();
    const auto channel = std::ranges::find(all, ChannelUse::free, &Channel::use);
    return channel == all.end() ? nullptr : &*channel;
}
