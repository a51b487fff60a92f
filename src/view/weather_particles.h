// Rain and snow, drawn over the map view.
#pragma once

/// Advances the animation as far as the clock requires.
void do_weather();

/// Takes every particle off the screen, and forgets them.
void wipe_weather_particles();
