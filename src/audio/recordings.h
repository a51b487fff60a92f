// The audio files of each event, decoded when they are first needed or by the loader thread.
#pragma once

#include "audio/config.h"

#include <SDL_mixer.h>

#include <atomic>
#include <deque>
#include <string>
#include <utility>

/// The number of repeats that makes the mixer loop a recording.
constexpr int FOR_EVER = -1;

/// One file, as a Mix_Chunk or a Mix_Music. Any thread may load it, and it is decoded once.
template <class Audio>
class Recording {
public:
    explicit Recording(std::string path) : path(std::move(path)) {}
    ~Recording();

    /// Null until it has been loaded. Never waits.
    Audio* if_loaded() const { return audio; }

    /// Null when it cannot be decoded; the next call tries again.
    Audio* load();

private:
    std::string path;
    std::atomic<Audio*> audio = nullptr;
};

template <class Audio>
struct AudioEvent {
    explicit AudioEvent(const EventFiles& config)
        : files(config.paths.begin(), config.paths.end()), disabled(config.disabled) {}

    std::deque<Recording<Audio>> files;
    bool disabled;
    int current_channel = -1;    // where it was started last, until that has finished; -1 also when none was free
    int started_timer_tick = -1; // when it was started last
};

using sample_list = AudioEvent<Mix_Chunk>;
using song_list = AudioEvent<Mix_Music>;

// By event; filled while the engine runs.
inline std::deque<sample_list> samples;
inline std::deque<song_list> songs;

/// What came of looking for a sample to play.
struct PickedSample {
    Mix_Chunk* audio = nullptr; // null too when the loader has not got to the file yet
    bool failed = false;
};

/// One of the files of an event, which must have some, at random. A file that fails to load gives a warning.
/// Unless it is `needed_now`, a sample is left to the loader if there is one.
PickedSample pick_sample(int event, bool needed_now = false);
Mix_Music* pick_song(int event);

/// Starts decoding every file in the background.
void start_loader();

/// Stops the loader after the file it is at, and frees all the audio.
void forget_recordings();
