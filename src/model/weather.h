// The weather as the server describes it, and the particles that show it.
#pragma once

#include <array>
#include <optional>
#include <vector>

enum WeatherKind { WEATHER_NONE, WEATHER_RAIN, WEATHER_SNOW, WEATHER_MIXED };

/// The type by which the server ends all weather at once.
constexpr int WEATHER_STOP = -1;

/// Flags that are added to a type: the counting of wind and fall steps starts over; every particle is drawn again.
constexpr int WEATHER_RESTART = 10000;
constexpr int WEATHER_REDRAW = 20000;

/// The kind in the last digit, a one-time burst of particles in the next three, and flags above those.
inline int weather_type = 0;
constexpr int WEATHER_BURST_UNIT = 10;
constexpr int weather_kind(int type) { return type % WEATHER_BURST_UNIT; }

/// 0 is calm; 2k - 1 blows right and 2k left, one cell every k steps.
inline int weather_wind = 0;

inline int weather_gen_speed = 0; // steps between two passes of new particles
inline int weather_intensity = 1; // particles per pass

// Steps per row fallen.
inline int weather_speed_rain = 999;
inline int weather_speed_snow = 999;

// Where the map view's corner lies among the particles.
inline int weather_panel_x = -1;
inline int weather_panel_y = -1;
inline bool weather_panel_changed = false;

struct WeatherParticle {
    int x;
    int y;
    int ydest; // the row at which it ends
    int type;
};

inline std::vector<WeatherParticle> weather_elements;

/// How many particles were on view in the last step.
inline int weather_particles_seen = 0;

/// Enough particles are on view for the wind to be felt, which makes lamps flicker more.
inline bool wind_noticable = false;

/// An ellipse: two focal points, and the sum of the distances to them at its rim.
struct Cloud {
    int x1, y1, x2, y2;
    int dsum;
    int xm100, ym100;         // drift per second, in hundredths of a cell
    int xfrac = 0, yfrac = 0; // drift that has not yet added up to a cell
};

inline std::array<std::optional<Cloud>, 10> clouds;
