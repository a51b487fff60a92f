// The lag bar in the sidebar, and the histogram of the last pings.
#pragma once

/// What screen_depth() is while nothing covers the lag-o-meter screen.
inline int lagometer_screen_level = 0;

/// Draws the bar for a round trip in milliseconds; PING_UNANSWERED gives the empty bar.
void prt_lagometer(int lag);

void display_lagometer(bool display_commands);

/// Shows a change of ping_times wherever the histogram is on view; the screen waits while something covers it.
void update_lagometer();
