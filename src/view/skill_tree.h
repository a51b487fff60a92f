// The skills as a foldable outline.
#pragma once

#include <string>

/// Clears redraw_skills, and draws the skills screen again if it is open.
void do_redraw_skills();

/// The skill chart of a character dump.
std::string dump_skills();
