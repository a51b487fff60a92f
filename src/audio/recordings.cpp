/*
 * Decodes audio files and hands out a random one per request. The main thread and the loader both
 * go through Recording::load(), which lets one thread at a time decode a sample, and likewise a
 * song. The decoded pointer is atomic, so if_loaded() can look at it without waiting.
 * forget_recordings() ends the loader before it destroys what the loader works on.
 */
#include "audio/recordings.h"

#include "audio/mixer_settings.h"
#include "core/format.h"
#include "core/log.h"
#include "core/random.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Samples and songs are decoded one at a time each. Queuing at the entrance keeps the loader from taking the lock
// again and again while the main thread waits for it.
std::mutex load_sample_mutex_entrance;
std::mutex load_sample_mutex;
std::mutex load_song_mutex_entrance;
std::mutex load_song_mutex;

std::jthread load_audio_thread;

// A waiting thread holds the entrance until it gets the load lock. If the main thread waits while
// the loader decodes, the loader finds the entrance taken when it returns, and the main thread
// goes next. The entrance is released on return, and the caller keeps the load lock.
std::unique_lock<std::mutex> turn_to_decode(std::mutex& entrance, std::mutex& load) {
    const std::lock_guard queue(entrance);
    return std::unique_lock(load);
}

// The argument only selects the pair of locks by its type. As songs have a pair of their own, a
// long song does not hold up a sample.
std::unique_lock<std::mutex> turn_to_decode(std::atomic<Mix_Chunk*>&) {
    return turn_to_decode(load_sample_mutex_entrance, load_sample_mutex);
}

std::unique_lock<std::mutex> turn_to_decode(std::atomic<Mix_Music*>&) {
    return turn_to_decode(load_song_mutex_entrance, load_song_mutex);
}

void decode(const std::string& path, std::atomic<Mix_Chunk*>& sample) {
    // Left to the mixer, the stream would stay open when the file is no audio.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    // Passing false leaves closing the stream to its owner above, whether or not decoding
    // succeeds.
    if (stream) sample = Mix_LoadWAV_RW(stream.get(), false);
}

void decode(const std::string& path, std::atomic<Mix_Music*>& song) { song = Mix_LoadMUS(path.c_str()); }

void release(Mix_Chunk* sample) { Mix_FreeChunk(sample); }
void release(Mix_Music* song) { Mix_FreeMusic(song); }

Mix_Chunk* load_sample(int event, int slot) { return samples[event].files[slot].load(); }
Mix_Music* load_song(int event, int slot) { return songs[event].files[slot].load(); }

void load_all(auto& events, std::stop_token stop) {
    for (auto& event : events) {
        for (auto& file : event.files) {
            if (!stop.stop_requested()) file.load();
        }
    }
}

void thread_load_audio(std::stop_token stop) {
    load_all(samples, stop);
    load_all(songs, stop);
    SDL_TLSCleanup(); // SDL does this by itself only for threads of its own
}

} // namespace

template <class Audio>
Recording<Audio>::~Recording() {
    if (audio) release(audio);
}

template <class Audio>
Audio* Recording<Audio>::load() {
    if (audio) return audio;
    const auto turn = turn_to_decode(audio);
    // Another thread may have decoded the file during the wait for the lock, so the pointer is
    // tested again. Without this, the file would be decoded twice and the first result would leak.
    if (!audio) decode(path, audio);
    return audio;
}

template class Recording<Mix_Chunk>;
template class Recording<Mix_Music>;

PickedSample pick_sample(int event, bool needed_now) {
    const int slot = Rand_div(samples[event].files.size());
    // The slot is drawn before anyone knows whether it is loaded, so the result can be null
    // although another file of the event is ready.
    if (!needed_now && !no_cache_audio) return {samples[event].files[slot].if_loaded()};
    if (Mix_Chunk* sample = load_sample(event, slot)) return {sample};

    plog_fmt("SDL sound load failed (%d, %d).", event, slot);
    return {.failed = true};
}

Mix_Music* pick_song(int event) {
    const int slot = Rand_div(songs[event].files.size());
    if (Mix_Music* song = load_song(event, slot)) return song;

    const std::string warning = format("SDL music load failed (%d, %d).", event, slot);
    plog(warning);
    std::puts(warning.c_str());
    return nullptr;
}

void start_loader() {
    try {
        load_audio_thread = std::jthread(thread_load_audio);
    } catch (const std::system_error& error) {
        plog_fmt("Audio cache: Unable to create thread: %s\n", error.what());
        // Without a thread, the files are decoded here and the caller waits. An empty stop token
        // never asks to stop.
        thread_load_audio({});
    }
}

void forget_recordings() {
    // Assigning an empty jthread asks the old one to stop and joins it. The lists can be cleared
    // only after that, because the loader iterates over them.
    load_audio_thread = {};
    samples.clear();
    songs.clear();
}
