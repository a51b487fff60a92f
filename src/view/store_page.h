// What the store screen shows.
#pragma once

void display_store_action();
void c_store_prt_gold();

/// Clears redraw_store, and draws the stock again if a store is open.
void do_redraw_store();
