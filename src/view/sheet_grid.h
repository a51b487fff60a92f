// The character sheet's last page: four panels of rows, each with one column for every source of powers.
#pragma once

void display_sheet_grid();
