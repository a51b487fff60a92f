/*
 * Applies a changed option at once, whether it sets the map height, ends the weather or hides the
 * cursor.
 */
#include "view/immediate_options.h"

#include "audio/sound.h"
#include "core/features.h"
#include "model/launch.h"
#include "model/map.h"
#include "model/options.h"
#include "model/server.h"
#include "model/weather.h"
#include "net/senders.h"
#include "term/saved_screens.h"
#include "term/window_hooks.h"
#include "view/weather_particles.h"

namespace {

void resize_map(int rows, bool playing) {
    // The client must know the feature and the server must have granted it; otherwise the height
    // stays as it is.
    const bool server_agrees = server_has(feature::big_map) && (sflags1 & SFLG1_BIG_MAP);
    if (!server_agrees || screen_hgt == rows) return;

    set_map_height(rows);
    // Before play, only the sizes change, as there is no map to clear or request.
    if (!playing) return;

    const BeneathMenu beneath;
    Term_clear();
    Send_screen_dimensions(); // the server answers by drawing everything again
}

void end_weather() {
    wipe_weather_particles();
    weather_type = WEATHER_NONE;
    sound_weather(AUDIO_EVENT_STOP);
}

void hide_player_cursor() {
    const BeneathMenu beneath;
    Term_set_cursor(false);
}

} // namespace

void check_immediate_options(int i, bool yes, bool playing) {
    if (i == option_index(c_cfg.big_map)) resize_map(yes ? BIG_MAP_HEIGHT : MAP_HEIGHT, playing);
    // Only switching no_weather on acts here, and only when noweather_mode is not already set.
    if (i == option_index(c_cfg.no_weather) && yes && !noweather_mode) end_weather();
    if (i == option_index(c_cfg.hilite_player) && !yes) hide_player_cursor();
}
