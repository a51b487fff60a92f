#include "view/weather_particles.h"

#include "core/numbers.h"
#include "core/random.h"
#include "model/map.h"
#include "model/weather.h"
#include "platform/ticks.h"
#include "term/saved_screens.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

constexpr int MAX_PARTICLES = 1024;

// The field in which particles live; its columns are counted from 1 and wrap around.
constexpr int FIELD_WIDTH = 196;
constexpr int FIELD_TOP = -20;
constexpr int FIELD_BOTTOM = 64;
constexpr int FALL_DISTANCE = 20;

constexpr int TICKS_PER_CLOUD_STEP = 10;

/// Counts steps, and fires on every `period`th; never for a period below 1.
struct Pace {
    int count = 0;

    bool fires(int period) {
        if (period < 1 || ++count < period) return false;
        count = 0;
        return true;
    }
};

Pace weather_wind_ticks;
Pace weather_speed_rain_ticks;
Pace weather_speed_snow_ticks;
Pace weather_gen_ticks;
Pace cloud_movement_ticks;

// The clock as the animation and the clouds last saw it.
int weather_ticks10 = 0;
int cloud_movement_lasttick = 0;

bool blows_right() { return weather_wind % 2 != 0; }

/// Counted from the corner of the map view; none for a particle outside it.
std::optional<Position> place_in_view(const WeatherParticle& particle) {
    const int64_t x = int64_t{particle.x} - weather_panel_x;
    const int64_t y = int64_t{particle.y} - weather_panel_y;
    if (!in_map_view(x, y)) return std::nullopt;
    return Position{static_cast<int>(x), static_cast<int>(y)};
}

void draw_in_view(Position place, uint8_t attr, char ch) { Term_draw(MAP_LEFT + place.x, MAP_TOP + place.y, attr, ch); }

void draw(const WeatherParticle& particle) {
    const auto place = place_in_view(particle);
    if (!place) return;
    if (particle.type == WEATHER_SNOW) draw_in_view(*place, TERM_WHITE, '*');
    if (particle.type == WEATHER_RAIN) {
        draw_in_view(*place, TERM_BLUE, !weather_wind ? '|' : blows_right() ? '\\' : '/');
    }
}

void undraw(const WeatherParticle& particle) {
    const auto place = place_in_view(particle);
    if (!place) return;
    const char beneath = panel_map_c[place->x][place->y]; // 0 where the server has never drawn
    draw_in_view(*place, panel_map_a[place->x][place->y], beneath ? beneath : ' ');
}

/// Runs one pass over the particles on the main screen, and shows the result.
void paint(auto pass) {
    {
        const BeneathMenu beneath;
        pass();
    }
    Term_fresh();
    weather_panel_changed = false;
}

/// Whether weather_type carries a flag, which it then no longer does.
bool take_flag(int flag) {
    if (weather_type < flag) return false;
    weather_type -= flag;
    return true;
}

void drift(int& first_focus, int& second_focus, int& hundredths, int speed) {
    const int64_t sum = int64_t{hundredths} + speed;
    first_focus = saturate(first_focus + sum / 100);
    second_focus = saturate(second_focus + sum / 100);
    hundredths = sum % 100;
}

void move_clouds() {
    if (std::exchange(cloud_movement_lasttick, ticks) == ticks) return;
    if (!cloud_movement_ticks.fires(TICKS_PER_CLOUD_STEP)) return;

    for (auto& cloud : clouds) {
        if (!cloud) continue;
        drift(cloud->x1, cloud->x2, cloud->xfrac, cloud->xm100);
        drift(cloud->y1, cloud->y2, cloud->yfrac, cloud->ym100);
    }
}

int64_t rough_distance(Position place, int64_t x, int64_t y) {
    const int64_t dx = std::abs(place.x - x);
    const int64_t dy = std::abs(place.y - y);
    return std::max(dx, dy) + std::min(dx, dy) / 2;
}

/// The inner three quarters of a cloud always let a particle fall; beyond them the chance drops towards the rim.
bool lets_fall(const Cloud& cloud, Position place) {
    const int64_t sum = rough_distance(place, cloud.x1, cloud.y1) + rough_distance(place, cloud.x2, cloud.y2);
    return sum <= cloud.dsum && (sum - int64_t{3} * cloud.dsum / 4) * 4 <= Rand_div(100);
}

/// Without any clouds it rains or snows everywhere.
bool falls_at(Position place) {
    return std::ranges::none_of(clouds, &std::optional<Cloud>::has_value) ||
           std::ranges::any_of(clouds, [place](const auto& cloud) { return cloud && lets_fall(*cloud, place); });
}

void try_new_particle() {
    int kind = weather_type;
    if (kind == WEATHER_MIXED) kind = Rand_div(2) ? WEATHER_RAIN : WEATHER_SNOW;
    const Position place{Rand_div(FIELD_WIDTH) + 1, Rand_div(FIELD_BOTTOM - FIELD_TOP + 1) + FIELD_TOP};
    if (falls_at(place)) weather_elements.push_back({place.x, place.y, place.y + FALL_DISTANCE, kind});
}

void make_particles() {
    const int burst = weather_type / WEATHER_BURST_UNIT;
    weather_type = weather_kind(weather_type);

    const int passes = burst + weather_gen_ticks.fires(weather_gen_speed);
    const int64_t count = int64_t{weather_intensity} * passes;
    if (passes <= 0 || std::ssize(weather_elements) + count > MAX_PARTICLES) return;
    for (int i = 0; i < count; i++) try_new_particle();
}

/// What moves in one step of the animation.
struct Motion {
    bool rain_falls;
    bool snow_falls;
    int sideways;
};

Motion next_motion() {
    const bool gust = weather_wind_ticks.fires(weather_wind / 2 + weather_wind % 2);
    const int sideways = blows_right() ? 1 : -1;
    return {.rain_falls = weather_speed_rain_ticks.fires(weather_speed_rain),
            .snow_falls = weather_speed_snow_ticks.fires(weather_speed_snow),
            .sideways = gust ? sideways : 0};
}

void blow(WeatherParticle& particle, int sideways) {
    particle.x = 1 + step_around(particle.x - 1, sideways, FIELD_WIDTH);
}

/// Moves a particle; false when that was its end.
bool advance(WeatherParticle& particle, Motion motion) {
    const int ground = std::min(particle.ydest, FIELD_BOTTOM);
    switch (particle.type) {
    case WEATHER_RAIN:
        particle.y += motion.rain_falls;
        blow(particle, motion.sideways);
        return particle.y < ground;
    case WEATHER_SNOW:
        particle.y += motion.snow_falls;
        if (motion.sideways && Rand_div(weather_wind) == 0) blow(particle, motion.sideways);
        return particle.y <= ground;
    default: return true;
    }
}

void move_particles(Motion motion) {
    weather_particles_seen = 0;
    size_t kept = 0;
    for (WeatherParticle particle : weather_elements) {
        // Once the view has moved, the server has drawn the map anew and the old particles are gone already.
        if (!weather_panel_changed) undraw(particle);
        if (particle.type != WEATHER_NONE && place_in_view(particle)) weather_particles_seen++;
        if (!advance(particle, motion)) continue;
        draw(particle);
        weather_elements[kept++] = particle;
    }
    weather_elements.resize(kept);
}

} // namespace

void do_weather() {
    if (weather_type == WEATHER_NONE && weather_elements.empty()) {
        weather_particles_seen = 0;
        return;
    }

    const bool redraw_all = take_flag(WEATHER_REDRAW);
    if (take_flag(WEATHER_RESTART)) weather_wind_ticks = weather_speed_rain_ticks = weather_speed_snow_ticks = {};
    if (redraw_all) {
        paint([] { std::ranges::for_each(weather_elements, draw); });
        if (!weather_elements.empty()) return;
    }

    move_clouds();
    if (std::exchange(weather_ticks10, ticks10) == ticks10) return;

    make_particles();
    const Motion motion = next_motion();
    if (motion.rain_falls || motion.snow_falls || motion.sideways) paint([motion] { move_particles(motion); });
}

void wipe_weather_particles() {
    const BeneathMenu beneath;
    std::ranges::for_each(weather_elements, undraw);
    weather_elements.clear();
}
