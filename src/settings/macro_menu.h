// The menu in which macros are made, tested, listed and saved.
#pragma once

void interact_macros();
