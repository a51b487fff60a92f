// The three pages of the character sheet.
#pragma once

#include "model/windows.h"

void display_player(SheetPage page);
