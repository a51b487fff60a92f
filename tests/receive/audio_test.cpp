/*
 * Feeds sound, music, ambient, weather, volume and beep packets to the client and checks what it
 * asks of the audio engine. The first test puts recorders in place of four audio hooks; they
 * append their requests to the shared string asked, which is emptied after each case. The volume
 * test calls step_grid_volumes itself, so the glide advances exactly as far as the test says.
 */
#include "audio/hooks.h"
#include "audio/mixer_settings.h"
#include "audio/sound.h"
#include "audio/volumes.h"
#include "core/format.h"
#include "model/options.h"
#include "receive/receiving.h"

namespace {

/// What an engine that can play only event 5 has been asked for.
std::string asked;

// Event 5 alone counts as played, so a sound or music hook that returns this result sends the
// handler on to the alternative for other events.
bool note(std::string request, int event) {
    asked += request + ";";
    return event == 5;
}

std::string weather(int type) { return packet(PKT_WEATHER, i32{type}, raw{std::string(28, 0)}); }

} // namespace

TEST_F(Receiving, PlaysWhatTheServerAsksForOrItsAlternative) {
    // With no_weather set, weather type 1 asks for nothing, while -1 and 10000 still reach the
    // hook, as -2 and -1.
    use_sound = c_cfg.no_weather = true;
    audio_hooks.sound_hook = [](int event, int type, int vol, int32_t id) {
        return note(format("sound %d %d %d %d", event, type, vol, id), event);
    };
    audio_hooks.music_hook = [](int event) { return note(format("music %d", event), event); };
    audio_hooks.sound_ambient_hook = [](int event) { note(format("ambient %d", event), event); };
    audio_hooks.sound_weather_hook = [](int event) { note(format("weather %d", event), event); };

    // Older layouts lack fields, and the expected requests show what stands in for them: type -1,
    // volume 100 and id 0. Version 4.4.5 sends a single byte, so 254 is read as -2.
    const struct {
        version_type version;
        std::string bytes, requests;
    } cases[]{
        {{4, 5, 8}, packet(PKT_SOUND, i32{5}, i32{6}, i32{2}, i32{40}, i32{9}), "sound 5 2 40 9;"},
        {{4, 5, 8}, packet(PKT_SOUND, i32{5}, i32{6}, i32{7}, i32{40}, i32{9}), ""},
        {{4, 4, 5, 3}, packet(PKT_SOUND, i32{4}, i32{5}, i32{2}), "sound 4 2 100 0;sound 5 2 100 0;"},
        {{4, 4, 5, 1}, packet(PKT_SOUND, i32{5}, i32{6}), "sound 5 -1 100 0;"},
        {{4, 4, 5}, packet(PKT_SOUND, 254), "sound -2 -1 100 0;"},
        {{4, 5, 8}, packet(PKT_MUSIC, 4, 5), "music 4;music 5;"},
        {{4, 5, 6}, packet(PKT_MUSIC, 4), "music 4;music -1;"},
        {{4, 5, 8}, packet(PKT_SFX_AMBIENT, i32{3}), "ambient 3;"},
        {{4, 5, 8}, weather(-1), "weather -2;"},
        {{4, 5, 8}, weather(10000), "weather -1;"},
        {{4, 5, 8}, weather(1), ""},
    };
    for (const auto& [version, bytes, requests] : cases) {
        server_version = version;
        trickle(raw{bytes});
        EXPECT_EQ(std::exchange(asked, ""), requests);
    }
}

TEST_F(Receiving, TheAmbientAndWeatherVolumesGlideToTheirGoalsEvenWithSoundOff) {
    const auto glide = [](int steps) {
        while (steps--) step_grid_volumes();
    };
    use_sound = false;
    // The expected levels agree with percent times 128 over 100, rounded down: 50 gives 64, 52
    // gives 66 and 10 gives 12.
    trickle(PKT_SFX_VOLUME, 50, 10);

    // The weather falls by three percent a step, the ambient sound by one.
    glide(30);
    EXPECT_EQ(sound_level(Voice::weather), 12);
    EXPECT_GT(sound_level(Voice::ambient), 64);
    glide(20);
    EXPECT_EQ(sound_level(Voice::ambient), 64);

    server.send(PKT_SFX_VOLUME, 52, 10);
    glide(2);
    EXPECT_EQ(sound_level(Voice::ambient), 66);
    EXPECT_EQ(sound_level(Voice::weather), 12);
}

TEST_F(Receiving, OnlyAWarningBeepsWhenPagingIsOff) {
    c_cfg.allow_paging = false;
    // PKT_BEEP is complete in its one byte, so these are two packets, and one beep from both means
    // that the plain one stayed silent.
    server.send(PKT_BEEP, PKT_WARNING_BEEP);
    EXPECT_EQ(beeps(), 1);

    c_cfg.allow_paging = true;
    server.send(PKT_BEEP);
    EXPECT_EQ(beeps(), 2);
}
