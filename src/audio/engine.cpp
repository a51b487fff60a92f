// Starts and stops the engine, and connects it to the functions of sound.h.
#include "audio/channels.h"
#include "audio/config.h"
#include "audio/effects.h"
#include "audio/hooks.h"
#include "audio/loops.h"
#include "audio/mixer_settings.h"
#include "audio/music.h"
#include "audio/recordings.h"
#include "audio/sound.h"
#include "audio/volumes.h"
#include "core/log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr int STEREO = 2;
constexpr int ALL_CHANNELS = -1;
constexpr int FINAL_FADE_MS = 1500;

bool open_audio() {
    // The clamped values are written back to the settings: a rate of 96000 becomes 48000, and a
    // request for 2 channels becomes 4.
    cfg_audio_rate = std::clamp(cfg_audio_rate, 4000, 48000);
    cfg_audio_buffer = std::clamp(cfg_audio_buffer, 128, 8192);
    cfg_max_channels = std::clamp(cfg_max_channels, 4, 32);

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        plog_fmt("Couldn't initialize SDL: %s", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(cfg_audio_rate, AUDIO_S16SYS, STEREO, cfg_audio_buffer) < 0) {
        plog_fmt("Couldn't open mixer: %s", SDL_GetError());
        // sound_sdl_init() does not call close_audio() when opening fails, so the subsystem must
        // be given back here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    allocate_channels(cfg_max_channels);
    Mix_HookMusicFinished(note_song_ended);
    return true;
}

void close_audio() {
    // The hooks go back to doing nothing first, so that a later call cannot reach the recordings
    // that are about to be freed.
    audio_hooks = {};
    Mix_HaltMusic();
    Mix_HaltChannel(ALL_CHANNELS);
    // This also waits for the loader thread. It must come after the halts, as nothing may play
    // audio that is being freed, and before the mixer closes, as the loader may still be decoding
    // with it.
    forget_recordings();
    CAVRUND_DIR_XTRA_SOUND.clear();
    CAVRUND_DIR_XTRA_MUSIC.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL as a whole is shut down only when no other subsystem, such as video, is still in use.
    if (!SDL_WasInit(SDL_INIT_EVERYTHING)) SDL_Quit();
}

bool register_files(AudioEventNames names) {
    const auto sounds = read_audio_config(SOUND_CONFIG, names.sound_name);
    const auto music = sounds ? read_audio_config(MUSIC_CONFIG, names.music_name) : std::nullopt;
    // Both files are read before either list is filled, so a failure leaves samples and songs
    // empty.
    if (!music) return false;

    for (const EventFiles& event : sounds->events) samples.emplace_back(event);
    for (const EventFiles& event : music->events) songs.emplace_back(event);
    audio_sfx = sounds->lines_with_files;
    audio_music = music->lines_with_files;
    return true;
}

bool sound_sdl_init(AudioEventNames names) {
    if (!open_audio()) return false;
    if (register_files(names)) return true;
    close_audio();
    return false;
}

void set_mixing_sdl() {
    mix_effects();
    Mix_VolumeMusic(music_level());
    mix_loops();
}

void tend_frame() {
    weather_handle_fading();
    ambient_handle_fading();
    tend_music();
}

void fade_everything() {
    Mix_FadeOutMusic(FINAL_FADE_MS);
    // The fades only begin here and run on in the mixer. Calling close_audio() before they are
    // over cuts them off.
    Mix_FadeOutChannel(ALL_CHANNELS, FINAL_FADE_MS);
}

} // namespace

int init_sound_sdl(AudioEventNames names) {
    if (!sound_sdl_init(names)) {
        plog("Failed to initialise audio.");
        return 1;
    }

    audio_hooks = {.sound_hook = play_sound,
                   .music_hook = play_music,
                   .alert_hook = play_alert,
                   .sound_weather_hook = play_sound_weather,
                   .sound_weather_hook_vol = play_sound_weather_vol,
                   .sound_ambient_hook = play_sound_ambient,
                   .mixing_hook = set_mixing_sdl,
                   .frame_hook = tend_frame,
                   .fade_hook = fade_everything};
    // Exit handlers run in reverse order, so this one comes before the destructors of globals that
    // were built earlier, such as samples.
    std::atexit(close_audio);
    // The loader walks through samples and songs without a lock on the lists themselves, so they
    // must be complete before it starts and keep their size while it runs.
    if (!no_cache_audio) start_loader();
    return 0;
}
