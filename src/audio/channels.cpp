#include "audio/channels.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<Channel> records;

void clear_channel(Channel& channel) {
    // An alert may keep the level that it finds on its channel, which must not be the weather's or another alert's.
    if (channel.use == ChannelUse::alert || channel.voice == Voice::weather) {
        Mix_Volume(channel.number, sound_level(Voice::effect));
    }
    channel = {channel.number};
}

} // namespace

void allocate_channels(int count) {
    records.clear();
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
