/*
 * Tests the sound engine by what it really puts out. SDL's disk driver writes the mixed samples to
 * a file, and each recording holds one constant height, so the height of the output tells which
 * sounds play together and how loud. A test adjusts options, calls start_engine, triggers sounds
 * and lets settles_at wait for the expected sum.
 */
#include "audio/config.h"
#include "audio/mixer_settings.h"
#include "audio/sound.h"
#include "core/numbers.h"
#include "model/options.h"
#include "platform/ticks.h"
#include "support/rig.h"

#include <cstring>
#include <thread>

namespace {

// The order must match the names in NAMES. BROKEN has a file that is no audio, SILENCED is
// switched off by a semicolon in sound.cfg, and BARE has no line there.
enum { PAGE, HIT, RAIN, BROKEN, SILENCED, BARE };
enum { TOWN, CAVE, NO_SONG };

constexpr int RATE = 8000;

std::string name_in(std::initializer_list<const char*> names, int event) {
    return has_index(names, event) ? names.begin()[event] : "";
}

constexpr AudioEventNames NAMES{[](int event) {
                                    return name_in({"page", "hit", "rain", "broken", "silenced", "bare"}, event);
                                },
                                [](int event) {
                                    return name_in({"town", "cave", "none"}, event);
                                }};

template <class Number>
std::string little_endian(Number number) {
    // Copies the bytes as they lie in memory, so the result is little-endian only on a machine
    // that is.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// A recording whose every sample is `height`, so that the mixer's output tells what plays and how loud.
std::string flat_wave(int16_t height, int seconds) {
    std::string samples;
    // One sample each for left and right, 4 bytes together; a second is 8000 frames or 32000
    // bytes.
    const std::string frame = little_endian(height) + little_endian(height);
    for (int i = 0; i < RATE * seconds; i++) samples += frame;
    return "RIFF" + little_endian<int32_t>(36 + samples.size()) + "WAVEfmt " + little_endian(16) +
           little_endian<int16_t>(1) + little_endian<int16_t>(2) + little_endian(RATE) + little_endian(RATE * 4) +
           little_endian<int16_t>(4) + little_endian<int16_t>(16) + "data" + little_endian<int32_t>(samples.size()) +
           samples;
}

/// The real mixer, playing into a file.
class Audio : public Rig {
protected:
    Audio() {
        // SDL reads both variables when the audio is opened, so they must be set before
        // start_engine.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", library_file("output").c_str(), 1);
        use_sound = no_cache_audio = true;
        cfg_audio_rate = RATE;
        cfg_audio_buffer = 128;

        // Heights are multiples of 128, the mixer's full volume, so each volume step changes them
        // by a whole number. Page and hit last 30 seconds, longer than the 20 seconds that
        // settles_at sleeps at most; rain and songs last one second and must loop to hold their
        // height.
        put_file("xtra/sound/page.wav", flat_wave(128, 30));
        put_file("xtra/sound/hit.wav", flat_wave(1280, 30));
        put_file("xtra/sound/rain.wav", flat_wave(2560, 1));
        put_file("xtra/sound/broken.wav", "no audio");
        put_file("xtra/sound/sound.cfg",
                 "page = page.wav\nhit = hit.wav\nrain = rain.wav\nbroken = broken.wav\n;silenced = hit.wav\n");
        put_file("xtra/music/town.wav", flat_wave(3840, 1));
        put_file("xtra/music/the cave.wav", flat_wave(-3840, 1));
        put_file("xtra/music/music.cfg", "town = town.wav\ncave = \"the cave.wav\"\n");
    }

    void start_engine() {
        ASSERT_EQ(init_sound_sdl(NAMES), 0);
        page_sound_idx = PAGE;
        set_mixing();
    }

    /// Waits until the output written from now on stands at `height`. The mixer's thread keeps real time.
    testing::AssertionResult settles_at(int height, void (*each_frame)() = tend_audio) {
        // 8192 bytes are 2048 frames, about a quarter of a second at this rate.
        constexpr size_t STEADY_BYTES = 8192;
        // Only a tail written wholly after this point counts, so output from before the call can't
        // satisfy the check. The file must exist by now, which takes a started engine.
        const size_t before = file_text("output")->size();
        int16_t last = 0;
        for (int attempt = 0; attempt < 2000; attempt++) {
            std::this_thread::sleep_for(10ms);
            // Stands in for the game's own loop, which has to keep tending the audio.
            each_frame();
            const std::string output = *file_text("output");
            if (output.size() < before + STEADY_BYTES) continue;

            std::array<int16_t, STEADY_BYTES / 2> tail;
            std::memcpy(tail.data(), output.data() + output.size() - STEADY_BYTES, STEADY_BYTES);
            if (std::ranges::count(tail, height) == std::ssize(tail)) return testing::AssertionSuccess();
            last = tail.back();
        }
        return testing::AssertionFailure() << "the output stands at " << last;
    }
};

} // namespace

TEST_F(Audio, AnEffectFollowsItsVolumeTheSlidersAndTheSwitches) {
    start_engine();
    // A volume far above 100 is held to full: the output is the recording's own 1280.
    EXPECT_TRUE(sound(HIT, SOUND_TYPE_ATTACK, 1'000'000, 0));
    EXPECT_TRUE(settles_at(1280));

    cfg_audio_master_volume = 50;
    set_mixing();
    // Volumes don't act in proportion: 50 gives 40 of 128 steps, and 1280 * 40 / 128 = 400.
    EXPECT_TRUE(settles_at(400));
    toggle_audio();
    EXPECT_TRUE(settles_at(0));
}

TEST_F(Audio, TheSameEffectOverlapsOnlyAsTheOptionsAllow) {
    start_engine();
    // Of the three calls that follow only the first is heard: the second falls in the same tick,
    // the third is an attack that may not overlap.
    c_cfg.ovl_sfx_attack = false;
    sound(HIT, SOUND_TYPE_ATTACK, 100, 1);
    sound(HIT, SOUND_TYPE_MISC, 100, 1); // in the same tick
    ticks++;
    sound(HIT, SOUND_TYPE_ATTACK, 100, 1);
    EXPECT_TRUE(settles_at(1280));

    // Another last argument lets the attack overlap despite the option. The miscellaneous sound, a
    // tick later, adds 400 at volume 50.
    sound(HIT, SOUND_TYPE_ATTACK, 100, 2);
    ticks++;
    sound(HIT, SOUND_TYPE_MISC, 50, 1);
    EXPECT_TRUE(settles_at(1280 + 1280 + 400));
}

TEST_F(Audio, TheCallerLearnsWhenToTryAnotherSound) {
    start_engine();
    // The plus signs turn the enumerators into int, since all elements of the list need one type.
    for (int event : {-1, 400, +BARE, +BROKEN}) EXPECT_FALSE(sound(event, SOUND_TYPE_MISC, 100, 0)) << event;
    // A silenced event counts as handled, so the caller doesn't look for a substitute.
    EXPECT_TRUE(sound(SILENCED, SOUND_TYPE_MISC, 100, 0));
    EXPECT_FALSE(sound_warning());
    EXPECT_THAT(warnings(), ElementsAre("SDL sound load failed (3, 0)."));
    EXPECT_TRUE(settles_at(0));
}

TEST_F(Audio, APageIsHeardOnceEvenWithAudioSwitchedOff) {
    start_engine();
    toggle_audio();
    EXPECT_TRUE(sound_page());
    // Succeeds without adding a second page, or the output would stand at 256.
    EXPECT_TRUE(sound_page());
    set_mixing();
    EXPECT_TRUE(settles_at(128));
}

TEST_F(Audio, OneSongGivesWayToTheNext) {
    start_engine();
    EXPECT_TRUE(music(TOWN));
    EXPECT_TRUE(settles_at(3840));
    EXPECT_TRUE(music(CAVE));
    // Had both songs played on, they would have cancelled out to 0.
    EXPECT_TRUE(settles_at(-3840));

    // Fails for want of a file, yet still ends the song that was playing.
    EXPECT_FALSE(music(NO_SONG));
    EXPECT_TRUE(settles_at(0));
}

TEST_F(Audio, TheWeatherLoopsOnceLoadedAndFollowsTheGrid) {
    no_cache_audio = false;
    start_engine();
    // Asked for again in each frame until the recording is loaded; the repeated calls don't pile
    // up loops.
    EXPECT_TRUE(settles_at(2560, [] { sound_weather(RAIN); }));

    set_grid_volume_goals(100, 50);
    // Grid volumes do act in proportion: half of 2560 is 1280. The goal is approached step by
    // step, once in each frame.
    EXPECT_TRUE(settles_at(1280, step_grid_volumes));
    sound_ambient(PAGE);
    sound_weather(AUDIO_EVENT_FADE);
    EXPECT_TRUE(settles_at(128));
    sound_ambient(AUDIO_EVENT_STOP);
    EXPECT_TRUE(settles_at(0));
}

TEST_F(Audio, EffectsWaitForTheLoaderButSongsAreDecodedAtOnce) {
    no_cache_audio = false;
    // The effect is requested in each frame, and without this the copies would add up.
    c_cfg.ovl_sfx_misc = false;
    start_engine();
    EXPECT_TRUE(music(TOWN));
    EXPECT_TRUE(settles_at(3840 + 1280, [] {
        EXPECT_TRUE(sound(HIT, SOUND_TYPE_MISC, 100, 0));
        tend_audio();
    }));
}

TEST_F(Audio, TheWeatherAtAVolumeOfItsOwnFollowsItSmoothly) {
    start_engine();
    // The volume moves a little with each call, so the number of calls decides how far it gets. 50
    // ends at 40 of 128 steps: 2560 * 40 / 128 = 800.
    for (int call = 0; call < 20; call++) sound_weather_vol(RAIN, 50);
    EXPECT_TRUE(settles_at(800));

    // Twenty calls later it has come eleven percent closer, and 61 percent are 52 of 128.
    for (int call = 0; call < 20; call++) sound_weather_vol(RAIN, 100);
    EXPECT_TRUE(settles_at(2560 * 52 / 128));
    for (int call = 0; call < 40; call++) sound_weather_vol(RAIN, 100);
    EXPECT_TRUE(settles_at(2560));
}

TEST_F(Audio, TheConfigurationRegistersOnlyFilesThatExist) {
    put_file("xtra/sound/sound.cfg", "# hit = hit.wav\nhit hit.wav\nunknown = hit.wav\nbare = missing.wav\n"
                                     "hit = missing.wav hit.wav hit.wav hit.wav hit.wav hit.wav\n"
                                     "hit is rain.wav rain.wav rain.wav page.wav\n;page = page.wav");
    const AudioConfig config = read_audio_config(SOUND_CONFIG, NAMES.sound_name).value();
    EXPECT_EQ(config.lines_with_files, 3);
    // Missing files are skipped, and both lines add to the same event up to eight paths. The last
    // one is rain.wav, so page.wav at the end of the list found no room.
    EXPECT_EQ(config.events[HIT].paths.size(), 8);
    EXPECT_THAT(config.events[HIT].paths.back(), EndsWith("/rain.wav"));
    EXPECT_TRUE(config.events[PAGE].disabled);
}

TEST_F(Audio, AMissingConfigurationComesFromItsDefaultOrFailsTheStart) {
    std::remove(library_file("xtra/music/music.cfg").c_str());
    EXPECT_EQ(init_sound_sdl(NAMES), 1);
    EXPECT_THAT(warnings(),
                ElementsAre(StartsWith("Failed to open default music config ("), "Failed to initialise audio."));
    EXPECT_FALSE(sound(HIT, SOUND_TYPE_MISC, 100, 0));

    // With the shipped files in place the default exists; the start that failed before now
    // succeeds and copies it to music.cfg.
    use_shipped("xtra");
    start_engine();
    EXPECT_EQ(file_text("xtra/music/music.cfg"), file_text("xtra/music/music.cfg.default"));
}
