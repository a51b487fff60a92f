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

} // namespace

bool play_music(int event) {
    if (!has_index(songs, event)) return false;
    if (Mix_PlayingMusic() && Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(FADE_OUT_MS);

    music_next.reset();
    if (songs[event].disabled) return true;
    if (songs[event].files.empty()) return false;

    music_next = event;
    fadein_next_music();
    return true;
}

void note_song_ended() { song_ended = true; }

void tend_music() {
    if (song_ended.exchange(false)) fadein_next_music();
}
