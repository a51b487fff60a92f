// The game's own measures of time: ticks, frames and time stamps.
#pragma once

#include <ctime>
#include <string>

/// Tenths of a second since the start; right only while update_ticks runs at least once a second.
inline int ticks = 0;

/// The hundredths digit of the current second.
inline int ticks10 = 0;

void update_ticks();

int cfg_client_fps();

/// Keeps the rate within 1..1000, whoever asks for it.
void set_client_fps(int frames_per_second);

/// Microseconds until the next frame; frames are aligned to the start of each second.
int next_frame();

struct Moment {
    int seconds;
    int microseconds;
};

/// The millisecond clock, as a ping carries it.
Moment current_moment();
int diff_ms(Moment begin, Moment end);

std::tm local_time();

/// The local time in a layout of strftime's, which must be a short one.
std::string local_time_text(const char* layout);

/// The local time as "2024-01-31_23.59.59", for file names.
std::string time_stamp();
