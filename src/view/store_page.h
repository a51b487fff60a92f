// What the store screen shows.
#pragma once

/// What screen_depth() is while nothing covers the store screen.
inline int store_screen_level = 0;

/// The owner, the store's name, the column titles, the gold and the first page.
void display_store_front();

/// The same for a store that draws its own page.
void display_special_store_front();

/// The stock has shrunk away from under the page that is shown.
bool page_past_stock();

/// To the last page that has entries.
void move_back_to_last_page();

/// The page of the stock that begins at store_top.
void display_inventory();

/// The keys and buttons below the stock.
void display_store_footer(bool with_paging);

void display_store_action();

/// While a menu covers the store, the gold waits for do_redraw_store.
void c_store_prt_gold();

/// Clears redraw_store, and draws the stock and the gold that waited again if a store is open. Both wait while a
/// menu covers the store.
void do_redraw_store();
