// The four sizes in which all windows can be shown at one stroke.
#pragma once

#include <string>

/// Takes 0..3 or NEXT_FONT_SET, and ignores anything else.
void change_font(int set);

/// The path of a window's font.
std::string get_font_name(int term_idx);
