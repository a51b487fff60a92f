#include "audio/music.h"

#include "audio/recordings.h"
#include "core/numbers.h"

#include <atomic>
#include <optional>

namespace {

constexpr int FADE_IN_MS = 1000;
constexpr int FADE_OUT_MS = 500;

std::atomic<bool> song_ended = false;

/// The event that starts when the song has faded out.
std::optional<int> music_next;

void fadein_next_music() {
    if (!music_next || Mix_PlayingMusic()) return;
    Mix_Music* song = pick_song(*music_next);
    if (!song) return;
    music_next.reset();
    Mix_FadeInMusic(song, FOR_EVER, FADE_IN_MS);
}

void fade_out_music() {
    if (Mix_PlayingMusic() && Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(FADE_OUT_MS);
}

} // namespace

bool play_music(int event) {
    if (!has_index(songs, event)) return false;

    // The song that was waiting for the last one to fade out still follows it.
    if (songs[event].disabled || songs[event].files.empty()) {
        fade_out_music();
        return songs[event].disabled;
    }

    music_next = event;
    if (Mix_PlayingMusic()) {
        fade_out_music();
    } else {
        fadein_next_music();
    }
    return true;
}

void note_song_ended() { song_ended = true; }

void tend_music() {
    if (song_ended.exchange(false)) fadein_next_music();
}
