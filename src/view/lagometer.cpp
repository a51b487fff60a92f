/*
 * Shows the connection's delay as a bar in the sidebar and as a full histogram with figures. Both
 * read ping_times, whose first element is the newest ping, and both take colours from scales in
 * steps of 100 milliseconds. display_lagometer works out the figures once, scales the histogram by
 * their maximum and prints them below it. update_lagometer redraws the open screen at once, and
 * flags the sub-window for a later redraw in either case.
 */
#include "view/lagometer.h"

#include "console/labels.h"
#include "console/print.h"
#include "core/format.h"
#include "model/lag.h"
#include "model/player.h"
#include "model/windows.h"
#include "term/saved_screens.h"
#include "view/grades.h"
#include "view/sidebar.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

constexpr int ROW_LAG_BAR = 8;
constexpr int MS_PER_MARK = 50;

constexpr int GRID_TOP = 3;
constexpr int GRID_LEFT = 10;
constexpr int GRID_ROWS = 16;
constexpr int ROW_FIGURES = 20;
constexpr int ROW_COMMANDS = 22;

// Lies below any time that is counted, so the maximum can start from it.
constexpr int NO_FIGURE = -1;

constexpr Grade FIGURE_SCALE[]{
    {LOWEST, TERM_L_GREEN}, {100, TERM_GREEN}, {200, TERM_YELLOW}, {300, TERM_ORANGE}, {400, TERM_RED}};

constexpr Grade GRID_SCALE[]{
    {LOWEST, TERM_L_WHITE}, {100, TERM_SLATE}, {200, TERM_YELLOW}, {300, TERM_ORANGE}, {400, TERM_RED}};

/// The newest ping may simply be on its way, so it does not count.
int lost_pings() { return std::count(ping_times.begin() + 1, ping_times.end(), PING_UNANSWERED); }

struct LagFigures {
    int min = NO_FIGURE;
    int max = NO_FIGURE;
    int average = NO_FIGURE;
};

LagFigures lag_figures() {
    LagFigures figures;
    int64_t sum = 0;
    int count = 0;
    for (int time : ping_times) {
        // Entries of zero or less carry no round trip and are left out. If nothing remains, all
        // three figures stay at NO_FIGURE.
        if (time <= 0) continue;
        figures.min = count ? std::min(figures.min, time) : time;
        figures.max = std::max(figures.max, time);
        sum += time;
        // The average is brought up to date at each step and rounded down: 40, 90 and 101 give 231
        // / 3 = 77.
        figures.average = sum / ++count;
    }
    return figures;
}

/// The place of a round trip on GRID_SCALE.
int heat_of(int64_t time) { return &grade_of(GRID_SCALE, time) - GRID_SCALE; }

void draw_histogram(int max) {
    int last_heat = 0;
    for (int y = 0; y < GRID_ROWS; y++) {
        // A row cools by one step at most from the last cell of the row above, so that the colours form a gradient.
        const int level = GRID_ROWS - y;
        // With a maximum of 3200, level 2 stands for 400 and is red. Level 1 stands for 200, which
        // alone would be yellow, but is held at orange.
        const int row_heat = std::max(heat_of(int64_t{level} * max / GRID_ROWS), last_heat - 1);

        int x = GRID_LEFT;
        // Running backwards puts the oldest ping on the left and the newest on the right.
        for (auto time = ping_times.rbegin(); time != ping_times.rend(); time++) {
            // Adding half the maximum rounds to the nearest level: with a maximum of 400, a ping
            // of 100 gives 1800 / 400 = 4, so stars fill the four lowest rows.
            const int64_t height = (int64_t{*time} * GRID_ROWS + max / 2) / max;
            // A ping too short for one level still leaves a mark in the bottom row, coloured by
            // its own time. With a maximum of 3200, 50 gives height 0 and an underscore, while 100
            // gives a star.
            const bool flat = level == 1 && height == 0 && *time > 0;
            last_heat = flat ? heat_of(*time) : row_heat;
            Term_draw(x++, GRID_TOP + y, GRID_SCALE[last_heat].attr, flat ? '_' : height >= level ? '*' : ' ');
        }
    }
}

void put_figure(std::string_view label, int col, int time) {
    prt(label, ROW_FIGURES, col);
    c_prt(grade_of(FIGURE_SCALE, time).attr, time == NO_FIGURE ? "" : format("%5dms", time), ROW_FIGURES, col + 5);
}

void draw_figures(const LagFigures& figures) {
    // While the newest ping is still unanswered, the one before it is shown, so ping_times needs
    // at least two entries.
    put_figure("Cur:", 2, ping_times[0] == PING_UNANSWERED ? ping_times[1] : ping_times[0]);
    put_figure("Avg:", 17, figures.average);
    put_figure("Min:", 32, figures.min);
    put_figure("Max:", 47, figures.max);

    const int lost = lost_pings();
    prt("Packet Loss:", ROW_FIGURES, 62);
    c_prt(lost ? TERM_RED : TERM_L_GREEN, format("%2d", lost), ROW_FIGURES, 75);
}

void draw_commands() {
    put_str(lagometer_enabled ? menu_entry('2', 'U', "Disable lag-o-meter")
                              : menu_entry('1', 'U', "Enable lag-o-meter"),
            ROW_COMMANDS, 4);
    put_str(menu_entry('c', 'U', "Clear lag-o-meter"), ROW_COMMANDS, 40);
}

void draw_lag_bar(int marks, uint8_t attr) {
    const BeneathMenu beneath;
    prt_gauge(ROW_LAG_BAR, TERM_L_DARK, marks, attr, '+');
}

} // namespace

void prt_lagometer(int lag) {
    if (!lagometer_enabled) return;
    // The order of the tests matters: an unanswered ping empties the bar even if earlier ones were
    // lost, and any loss fills it in red whatever the latest time.
    if (lag == PING_UNANSWERED) return draw_lag_bar(0, TERM_L_DARK);
    if (lost_pings()) return draw_lag_bar(GAUGE_CELLS, TERM_L_RED);
    // One mark per started 50 milliseconds: 0 to 49 give one mark, 120 gives three.
    draw_lag_bar(lag / MS_PER_MARK + 1, grade_of(FIGURE_SCALE, lag).attr);
}

void display_lagometer(bool display_commands) {
    Term_clear();
    prt("The Lag-o-meter", 1, 30);

    const LagFigures figures = lag_figures();
    draw_histogram(figures.max);
    draw_figures(figures);
    if (display_commands) draw_commands();
}

void update_lagometer() {
    // A prompt or a screen that the server opens over the meter would otherwise vanish under the next answer.
    if (lagometer_open && !topline_icky && screen_depth() == lagometer_screen_level) {
        display_lagometer(true);
        Term_fresh();
    }
    // Set even when the full screen was not redrawn, since the sub-window is not held back by what
    // covers that screen.
    p_ptr->window |= PW_LAGOMETER;
}
