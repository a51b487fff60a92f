/*
 * Turns game values into short coloured words at fixed places on the status line, with the cut one
 * row above it. The scales or the functions choose a colour and a word, and show() pads and writes
 * them. An empty word is how a field is cleared. Speed and the teleport state share one field, so
 * both are remembered here and a change to either redraws it from the two.
 */
#include "view/status_line.h"

#include "console/print.h"
#include "core/format.h"
#include "model/map.h"
#include "term/term.h"
#include "view/grades.h"

#include <string>
#include <string_view>

namespace {

struct Field {
    int col;
    size_t width;
    bool above_status_line = false;
};

constexpr Field CUT_FIELD{0, 12, true};
constexpr Field HUNGER_FIELD{0, 6};
constexpr Field BLIND_FIELD{7, 5};
constexpr Field CONFUSED_FIELD{13, 8};
constexpr Field AFRAID_FIELD{22, 6};
constexpr Field POISONED_FIELD{29, 8};
// Shared by prt_stun and prt_state, so the later call decides what it shows.
constexpr Field STATE_FIELD{38, 12};
constexpr Field SPEED_FIELD{50, 11};
constexpr Field BLOWS_FIELD{61, 6};
constexpr Field STUDY_FIELD{62, 5};

// Each number is the lowest value of its entry: 30 is a "Bad cut", and 51 already a "Nasty cut".
// The entry for 0 has no word and so clears the field.
constexpr Grade CUT_SCALE[]{
    {LOWEST, TERM_YELLOW, "Graze"},     {0, TERM_WHITE},
    {1, TERM_YELLOW, "Graze"},          {11, TERM_YELLOW, "Light cut"},
    {26, TERM_ORANGE, "Bad cut"},       {51, TERM_ORANGE, "Nasty cut"},
    {101, TERM_RED, "Severe cut"},      {201, TERM_RED, "Deep gash"},
    {1001, TERM_L_RED, "Mortal wound"},
};

constexpr Grade HUNGER_SCALE[]{
    {LOWEST, TERM_RED, "Weak"}, {1000, TERM_ORANGE, "Weak"},   {2000, TERM_YELLOW, "Hungry"},
    {3000, TERM_L_GREEN},       {10000, TERM_L_GREEN, "Full"}, {15000, TERM_GREEN, "Gorged"},
};

constexpr Grade STUN_SCALE[]{
    {LOWEST, TERM_ORANGE, "Stun"},  {0, TERM_WHITE}, {1, TERM_ORANGE, "Stun"}, {51, TERM_ORANGE, "Heavy stun"},
    {101, TERM_RED, "Knocked out"},
};

// Kept so that prt_no_teleport can redraw the field without being told the speed.
int p_speed = 0;
bool no_tele_grid = false;

/// Pads the word to the field's width, so that it covers a longer one.
void show(Field field, uint8_t attr, std::string_view word) {
    std::string text(word);
    // Only lengthens the text. A word wider than its field is not cut and would run on past it, so
    // widths must allow for the longest word.
    if (text.size() < field.width) text.resize(field.width, ' ');

    const KeptCursor cursor;
    c_put_str(attr, text, field.above_status_line ? status_row() - 1 : status_row(), field.col);
}

void show(Field field, const Grade& grade) { show(field, grade.attr, grade.word); }

void show_ailment(Field field, std::string_view word, bool suffered) { show(field, TERM_ORANGE, suffered ? word : ""); }

} // namespace

void prt_cut(int cut) { show(CUT_FIELD, grade_of(CUT_SCALE, cut)); }
void prt_hunger(int food) { show(HUNGER_FIELD, grade_of(HUNGER_SCALE, food)); }
void prt_stun(int stun) { show(STATE_FIELD, grade_of(STUN_SCALE, stun)); }

void prt_blind(bool blind) { show_ailment(BLIND_FIELD, "Blind", blind); }
void prt_confused(bool confused) { show_ailment(CONFUSED_FIELD, "Confused", confused); }
void prt_afraid(bool afraid) { show_ailment(AFRAID_FIELD, "Afraid", afraid); }
void prt_poisoned(bool poisoned) { show_ailment(POISONED_FIELD, "Poisoned", poisoned); }

// Paralysis outranks searching, and searching outranks resting. With none of them the field is
// blanked, whatever it held.
void prt_state(bool paralyzed, bool searching, bool resting) {
    if (paralyzed) return show(STATE_FIELD, TERM_RED, "Paralyzed!");
    show(STATE_FIELD, TERM_WHITE, searching ? "Searching" : resting ? "Resting" : "");
}

void prt_bpr(uint8_t bpr, uint8_t attr) { show(BLOWS_FIELD, attr, format("%2d BpR", bpr)); }

void prt_study(bool can_study) { show(STUDY_FIELD, TERM_WHITE, can_study ? "Skill" : ""); }

// The word "No-Teleport" has room only at speed 0; at other speeds the dark colour alone tells it.
// A negative speed brings its own sign, so -10 reads "Slow -10".
void prt_speed(int speed) {
    p_speed = speed;
    const auto tinted = [](uint8_t attr) { return no_tele_grid ? uint8_t{TERM_L_DARK} : attr; };
    if (speed > 0) return show(SPEED_FIELD, tinted(TERM_L_GREEN), format("Fast +%d", speed));
    if (speed < 0) return show(SPEED_FIELD, tinted(TERM_L_UMBER), format("Slow %d", speed));
    show(SPEED_FIELD, tinted(TERM_WHITE), no_tele_grid ? "No-Teleport" : "");
}

void prt_no_teleport(bool impossible) {
    // Must be stored before the redraw, which reads it.
    no_tele_grid = impossible;
    prt_speed(p_speed);
}
