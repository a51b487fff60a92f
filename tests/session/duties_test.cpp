/*
 * Checks the work a playing client does as time passes without any key: pinging, stamping the hour
 * and keeping the weather sound in step.
 */
#include "audio/hooks.h"
#include "audio/mixer_settings.h"
#include "audio/sound.h"
#include "model/lag.h"
#include "model/messages.h"
#include "model/options.h"
#include "model/weather.h"
#include "support/rig.h"

TEST_F(Playing, APingLeavesEverySecondAndAnUnansweredOneFillsTheLagBar) {
    lagometer_enabled = true;
    pass_time(950ms);
    EXPECT_EQ(server.received(), "");
    pass_time(100ms);
    EXPECT_EQ(server.received(), packet(PKT_PING, 0, i32{1}, i32{1001}, i32{0}, ""));
    pass_time(1s);
    // The second ping is due while the first is still unanswered.
    EXPECT_EQ(row(8), "[++++++++++]");
}

TEST_F(Playing, TheHourIsStampedWhenItChangesAndNotAtTheStart) {
    setenv("TZ", "UTC", 1);
    tzset();
    c_cfg.time_stamp_chat = true;
    // One second before nine. The first pass notes the hour without a message, so that the change
    // can be told afterwards.
    set_wall_time(9 * 3600 - 1);
    pass_time(50ms);
    EXPECT_EQ(message_num(), 0);

    set_wall_time(9 * 3600);
    pass_time(50ms);
    EXPECT_EQ(message_num(), 1);
    EXPECT_EQ(message_str_chat(0), "\377y[09:00h]");
}

TEST_F(Playing, RainIsHeardWhileEnoughOfItIsOnView) {
    // Static, so that the hook can write to it without a capture.
    static int requested = 0;
    use_sound = true;
    audio_hooks.sound_weather_hook = [](int event) { requested = event; };
    rain2_sound_idx = 7;

    server.send(PKT_WEATHER, i32{WEATHER_RAIN}, i32{2}, i32{1}, i32{10}, i32{1}, i32{0}, i32{0}, i32{-1});
    pass_time(1s);
    EXPECT_EQ(requested, 7);
    EXPECT_TRUE(wind_noticable);

    weather_intensity = 0;
    pass_time(2s);
    EXPECT_EQ(requested, AUDIO_EVENT_FADE);
}
