/*
 * Reads the weather packet and applies it to the shared weather state. The cloud records go into a
 * copy first, and nothing shared changes until the packet has been read whole, so a failed read
 * leaves the old weather standing. The panel is moved before the weather changes, because dropping
 * the particles depends on whether the panel has moved.
 */
#include "receive/weather.h"

#include "audio/sound.h"
#include "core/numbers.h"
#include "model/map.h"
#include "model/weather.h"
#include "net/codec.h"
#include "net/connection.h"
#include "view/weather_particles.h"

#include <cstdint>
#include <optional>

namespace {

constexpr int CLEAR_SKY = -1;   // as the number of clouds
constexpr int NO_CLOUD = -9999; // as a cloud's first coordinate

/// The clouds as they are after the packet's records.
auto read_clouds(PacketReader& packet, int count) {
    auto sky = clouds;
    // A count of -1 empties the sky and the loop below then runs zero times, while a count of 0
    // leaves the clouds as they were.
    if (count == CLEAR_SKY) sky = {};
    for (int i = 0; i < count; i++) {
        int32_t slot;
        Cloud cloud{};
        packet.read("%d%d%d%d%d", slot, cloud.x1, cloud.y1, cloud.x2, cloud.y2);
        if (!packet.read("%d%d%d", cloud.dsum, cloud.xm100, cloud.ym100)) break;
        // A record with a slot outside the sky is still read in full, so the next record starts at
        // the right place.
        if (has_index(sky, slot)) sky[slot] = cloud.x1 == NO_CLOUD ? std::nullopt : std::optional(cloud);
    }
    return sky;
}

void move_panel(int64_t frame_x, int64_t frame_y) {
    const int x = saturate(frame_x + MAP_LEFT);
    const int y = saturate(frame_y + MAP_TOP);
    // The flag is raised here but not lowered, so a second packet with the same frame cannot
    // cancel a change still waiting to be handled.
    if (x != weather_panel_x || y != weather_panel_y) weather_panel_changed = true;
    weather_panel_x = x;
    weather_panel_y = y;
}

void calm_down(int sound_event) {
    wind_noticable = false;
    sound_weather(sound_event);
}

void drop_particles() {
    // Once the view has moved, the particles' places no longer say which cells they cover.
    if (weather_panel_changed) {
        weather_elements.clear();
    } else {
        wipe_weather_particles();
    }
}

void change_weather(int type, int fall_speed) {
    weather_type = type == WEATHER_STOP ? WEATHER_NONE : type;

    const int kind = weather_kind(type);
    if (kind == WEATHER_RAIN) weather_speed_rain = fall_speed;
    if (kind == WEATHER_SNOW) weather_speed_snow = fall_speed;
    if (kind == WEATHER_NONE) calm_down(AUDIO_EVENT_FADE);
    if (type == WEATHER_STOP) calm_down(AUDIO_EVENT_STOP);

    // A type that carries more than its plain kind also drops the particles already in the air.
    const bool has_burst = type % WEATHER_RESTART != kind;
    if (type == WEATHER_STOP || has_burst) drop_particles();
}

} // namespace

int Receive_weather() {
    uint8_t code;
    int32_t type, wind, gen_speed, intensity, fall_speed, frame_x, frame_y, cloud_count = 0;
    PacketReader packet(rbuf);
    packet.read("%c%d%d%d%d%d%d%d%d", code, type, wind, gen_speed, intensity, fall_speed, frame_x, frame_y,
                cloud_count);
    const auto sky = read_clouds(packet, cloud_count);
    if (!packet.ok()) return packet.status();

    clouds = sky;
    weather_wind = wind;
    weather_gen_speed = gen_speed;
    weather_intensity = intensity;
    move_panel(frame_x, frame_y);
    change_weather(type, fall_speed);
    return 1;
}
