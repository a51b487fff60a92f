// The words below the map that tell how the character fares. Each leaves the cursor where it was.
#pragma once

#include <cstdint>

void prt_cut(int cut);
void prt_hunger(int food);
void prt_blind(bool blind);
void prt_confused(bool confused);
void prt_afraid(bool afraid);
void prt_poisoned(bool poisoned);

// These two share their place, and so do the two after them: whichever came last is on view.
void prt_state(bool paralyzed, bool searching, bool resting);
void prt_stun(int stun);
void prt_bpr(uint8_t bpr, uint8_t attr);
void prt_study(bool can_study);

void prt_speed(int speed);

/// Tells whether teleporting is impossible where the player stands, which the speed field shows.
void prt_no_teleport(bool impossible);
