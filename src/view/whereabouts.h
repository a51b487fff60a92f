// Where the player is: the depth on the status line, and the sidebar row that the sector and the away mark
// give up to the health bar while a monster is tracked.
#pragma once

#include <cstdint>
#include <string>

/// What the server says about the place at p_ptr->wpos.
struct Place {
    bool town = false;
    uint8_t colour = 0;
    uint8_t colour_sector = 0;
    std::string name;
};

/// Draws the place and remembers it.
void prt_depth(const Place& place);

/// Draws the last place again.
void prt_depth();

/// Also sets p_ptr->afk.
void prt_AFK(bool afk);

/// The tracked monster's health in tenths; the colour 0 means that none is tracked.
void health_redraw(int num, uint8_t attr);
