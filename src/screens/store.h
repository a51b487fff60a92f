// The store screen. It opens inside the handler of the packet that announces the store.
#pragma once

void display_store();

/// For a store that draws its own page in place of a stock list.
void display_store_special();
