// The skills as a foldable outline.
#pragma once

#include <string>
#include <vector>

struct SkillRow {
    int skill;
    int depth;
};

/// The rows of the outline; with `full` as if every branch were unfolded.
std::vector<SkillRow> init_table(bool full);

/// What the skills screen shows. Packets change the values in its rows, but never the rows.
struct SkillsPage {
    std::vector<SkillRow> table;
    int sel = 0;   // the selected row; 0 in an empty table
    int start = 0; // the first row on the screen
    int level = 0; // what screen_depth() is while nothing covers the page
};

/// Null unless the skills screen is open.
inline const SkillsPage* open_skills_page = nullptr;

/// How many rows fit on the screen.
int skills_page_height();

void print_skills(const SkillsPage& page);

/// Clears redraw_skills, and draws the skills screen again if it is open. Both wait while a menu or prompt covers it.
void do_redraw_skills();

/// The skill chart of a character dump.
std::string dump_skills();
