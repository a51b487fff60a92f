/*
 * Does the small jobs of each frame: pinging, weather, sound and the hourly stamp. do_ping runs
 * them in turn and is also installed as the key wait's frame duty, so they go on while a key is
 * awaited. The counters below carry their state from one frame to the next.
 */
#include "session/duties.h"

#include "audio/sound.h"
#include "console/key_wait.h"
#include "console/top_line.h"
#include "core/colours.h"
#include "core/format.h"
#include "model/lag.h"
#include "model/launch.h"
#include "model/options.h"
#include "model/weather.h"
#include "net/senders.h"
#include "platform/ticks.h"
#include "view/lagometer.h"
#include "view/sub_windows.h"
#include "view/weather_particles.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int PING_TICKS = 10;

// Between these numbers of particles on view, the weather's sound stays as it is.
constexpr int AUDIBLE_PARTICLES = 8;
constexpr int FADING_PARTICLES = 4;
constexpr int LONGEST_LULL_FRAMES = 100;

int last_ping = 0;
int weather_sound_change = 0; // frames for which the weather has been too thin to hear
int time_stamp_hour = -1;

void ping_when_due() {
    if (!lagometer_enabled || ticks - last_ping < PING_TICKS) return;
    last_ping = ticks;
    update_lagometer();
    // Looks at the newest ping before another is sent, so a missing answer shows for one interval.
    if (ping_times.front() == PING_UNANSWERED) prt_lagometer(LAG_OFF_THE_SCALE);
    Send_ping();
}

void play_weather_sound() {
    const bool storm = weather_wind == 1 || weather_wind == 2;
    if (weather_kind(weather_type) == WEATHER_RAIN) sound_weather(storm ? rain2_sound_idx : rain1_sound_idx);
    if (weather_kind(weather_type) == WEATHER_SNOW) sound_weather(storm ? snow2_sound_idx : snow1_sound_idx);
}

void follow_weather() {
    if (noweather_mode || c_cfg.no_weather) return;
    do_weather();

    if (weather_particles_seen >= AUDIBLE_PARTICLES) {
        wind_noticable = true;
        play_weather_sound();
    }
    // With 4 to 7 particles the sound neither starts nor fades, which keeps it from flickering
    // around a single limit.
    if (weather_particles_seen >= FADING_PARTICLES) {
        weather_sound_change = 0;
        return;
    }

    wind_noticable = false;
    // Fades only after an unbroken run of thin frames: 60 of them at 60 frames a second, and never
    // more than 100.
    if (++weather_sound_change < std::min(cfg_client_fps(), LONGEST_LULL_FRAMES)) return;
    weather_sound_change = 0;
    sound_weather(AUDIO_EVENT_FADE);
}

void stamp_full_hour() {
    if (!c_cfg.time_stamp_chat) return;
    const int hour = local_time().tm_hour;
    const int previous = std::exchange(time_stamp_hour, hour);
    // The first call only notes the hour, so no stamp appears at the start.
    if (previous == hour || previous == -1) return;

    announce(format("%c%c\377y[%02d:00h]", MARK_ALL, MARK_CHAT_LINE, hour));
}

} // namespace

void do_ping() {
    ping_when_due();
    follow_weather();
    tend_audio();
    if (last_ping != ticks) step_grid_volumes();
    stamp_full_hour();
}

/// This front end has no mailbox to watch.
void do_mail() {}

void install_key_wait_duties() { key_wait_duties = {.each_frame = do_ping, .redraw = window_stuff}; }
