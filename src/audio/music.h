// The music: one song at a time, repeated until another event fades it out.
#pragma once

/// False when the event is unknown or has no files.
bool play_music(int event);

/// The mixer's callback, on the mixer's thread.
void note_song_ended();

/// Starts the song that was waiting, if the last one has ended.
void tend_music();
