/*
 * Draws sector, depth and away mark, and lends the row of the first and last to the health bar.
 * Colours and name are remembered from the last place, but the coordinates are read from
 * p_ptr->wpos at each drawing, so that must be up to date first.
 */
#include "view/whereabouts.h"

#include "console/print.h"
#include "core/format.h"
#include "model/map.h"
#include "model/options.h"
#include "model/player.h"
#include "model/world.h"
#include "term/term.h"
#include "view/sidebar.h"
#include "view/status_line.h"

namespace {

constexpr int ROW_SECTOR = SIDEBAR_LAST_ROW;

// The depth ends the status line; a place whose name begins with '*' is marked behind it.
constexpr int DEPTH_COLUMN = 69;
constexpr int DEPTH_MARK_COLUMN = 77;

/// As it was last drawn.
Place depth;

std::string depth_text() {
    if (depth.town) return depth.name;
    const int level = p_ptr->wpos.wz;
    return c_cfg.depth_in_feet ? format("%dft", level * FEET_PER_LEVEL) : format("Lev %d", level);
}

} // namespace

void prt_depth(const Place& place) {
    depth = place;
    prt_depth();
}

void prt_depth() {
    const KeptCursor cursor;
    c_put_str(depth.colour_sector, format("(%-2d,%-2d)", p_ptr->wpos.wx, p_ptr->wpos.wy), ROW_SECTOR, 0);
    c_prt(depth.colour, format("%7s", depth_text()), status_row(), DEPTH_COLUMN);
    // Comes after c_prt, which clears the rest of the row and with it an older mark.
    if (depth.name.starts_with('*')) c_put_str(TERM_L_BLUE, "*", status_row(), DEPTH_MARK_COLUMN);
    prt_no_teleport(depth.colour_sector == TERM_L_DARK);
}

void prt_AFK(bool afk) {
    p_ptr->afk = afk;
    const KeptCursor cursor;
    // The sector, as in "(5 ,12)", fills columns 0 to 6.
    c_put_str(TERM_ORANGE, afk ? "  AFK" : "     ", ROW_SECTOR, 7);
}

void health_redraw(int num, uint8_t attr) {
    if (attr != TERM_DARK) return prt_gauge(ROW_SECTOR, TERM_WHITE, num, attr, '*');
    // The gauge has covered both texts, so both are drawn again.
    prt_depth();
    prt_AFK(p_ptr->afk);
}
