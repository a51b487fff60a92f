// Setting a trap.
#pragma once

/// Asks what to load the kit with, and first for the kit when `item_kit` is negative.
void do_trap(int item_kit);
