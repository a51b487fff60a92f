/*
 * Stores a new map height and refits the main window.
 */
#include "term/window_hooks.h"

#include "model/map.h"

void set_map_height(int rows) {
    screen_hgt = rows;
    window_hooks.resize_main_window(screen_wid + MAP_MARGIN_COLUMNS, screen_hgt + MAP_MARGIN_ROWS);
}
