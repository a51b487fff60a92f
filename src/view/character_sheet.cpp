/*
 * Draws one page of the character sheet straight into the current terminal, at fixed rows and
 * columns. Every page starts from a cleared screen; the grid page is then handed to
 * display_sheet_grid, and the other two share the blocks in rows 1 to 13. Below those, the
 * abilities page adds ratings and rates, the history page adds the character's story, and both end
 * with the location in row 20. The blocks read the global player records and keep no state of
 * their own, so what matters is where they draw, not their order.
 */
#include "view/character_sheet.h"

#include "console/print.h"
#include "core/format.h"
#include "model/character.h"
#include "model/options.h"
#include "model/player.h"
#include "model/server.h"
#include "model/world.h"
#include "view/grades.h"
#include "view/sheet_grid.h"
#include "view/sidebar.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr int LEFT_COLUMN = 1;
constexpr int MIDDLE_COLUMN = 28;
constexpr int RIGHT_COLUMN = 52;
constexpr int HISTORY_COLUMN = 10;
constexpr int MEASURES_COLUMN = 32;
constexpr int RATES_COLUMN = 55;
constexpr int SLASH_COLUMN = 71; // between what is left of a reserve and its maximum

// The longest labels have 13 characters, so a value starts at least one blank after its colon.
constexpr int ENTRY_LABEL_WIDTH = 14;

/// The first row of the abilities, or of the history.
constexpr int ROW_LOWER_BLOCK = 15;

// An entry whose bits include all those of another must stand before it, or it could never be
// chosen.
struct ModeName {
    int bits;
    std::string_view name;
};

/// The first whose bits are all set applies.
constexpr ModeName MODE_NAMES[]{
    {BIRTH_PVP, "PvP (one life)"},
    {BIRTH_EVERLASTING, "Everlasting (infinite lives)"},
    {BIRTH_HELLISH, "Hellish (one life, extra hard)"},
    {BIRTH_NO_GHOST, "Unworldly (one life)"},
    {BIRTH_HARD, "Hard (3 lives, extra hard)"},
    {0, "Normal (3 lives)"},
};

/// By tenths of an ability's step.
constexpr Grade RATING_SCALE[]{
    {0, TERM_RED, "Bad"},        {2, TERM_RED, "Poor"},         {3, TERM_YELLOW, "Fair"},
    {5, TERM_YELLOW, "Good"},    {6, TERM_YELLOW, "Very Good"}, {7, TERM_L_GREEN, "Excellent"},
    {9, TERM_L_GREEN, "Superb"}, {14, TERM_L_GREEN, "Heroic"},  {18, TERM_L_GREEN, "Legendary"},
};

struct ColouredWord {
    uint8_t attr;
    std::string_view word;
};

/// Rates `value` against a positive step. An ability with a ceiling tells apart being near it and being at it.
ColouredWord likert(int value, int step, int ceiling) {
    // Both `best` and the result of grade_of refer to elements of RATING_SCALE itself, which is
    // why comparing addresses further down tells whether the top grade was reached.
    const Grade& best = std::span(RATING_SCALE).back();
    // This has to come before the division, which rounds toward zero: -1 against a step of 120
    // would give 0 and be rated "Bad".
    if (value < 0) return {TERM_RED, "Very Bad"};
    if (ceiling && value >= ceiling) return {TERM_L_UMBER, best.word};

    // A value of 60 against a step of 120 gives 5, "Good". With a step of 10 and a ceiling of 30,
    // 18 already gives the last grade and is shown in green; from 30 on the same word turns light
    // umber.
    const Grade& grade = grade_of(RATING_SCALE, value * 10 / step);
    if (ceiling && &grade == &best) return {TERM_GREEN, best.word};
    return {grade.attr, grade.word};
}

void put_entry(std::string_view label, std::string_view value, int row, int col, uint8_t attr = TERM_L_BLUE) {
    put_str(label, row, col);
    c_put_str(attr, value, row, col + ENTRY_LABEL_WIDTH);
}

std::string_view mode_name() {
    // The last entry has no bits and so matches any mode. The search therefore finds something
    // each time, and its result can be dereferenced without a check; keep that entry last.
    return std::ranges::find_if(MODE_NAMES, [](ModeName mode) { return (p_ptr->mode & mode.bits) == mode.bits; })->name;
}

void display_identity() {
    put_entry("Name        :", cname, 1, LEFT_COLUMN);
    put_entry("Sex         :", p_ptr->male ? "Male" : "Female", 2, LEFT_COLUMN);
    put_entry("Race        :", title_of(race_info, character.race), 3, LEFT_COLUMN);
    put_entry("Class       :", title_of(class_info, character.pclass), 4, LEFT_COLUMN);
    put_entry("Body        :", c_p_ptr->body_name, 5, LEFT_COLUMN);
    // Without a trait, row 6 stays blank and the mode keeps its place in row 7.
    if (character.trait) put_entry("Trait       :", title_of(trait_info, character.trait), 6, LEFT_COLUMN);
    put_entry("Mode        :", mode_name(), 7, LEFT_COLUMN);

    prt_num("Age          ", p_ptr->age, 1, MEASURES_COLUMN, TERM_L_BLUE);
    prt_num("Height       ", p_ptr->ht, 2, MEASURES_COLUMN, TERM_L_BLUE);
    prt_num("Weight       ", p_ptr->wt, 3, MEASURES_COLUMN, TERM_L_BLUE);
    prt_num("Social Class ", p_ptr->sc, 4, MEASURES_COLUMN, TERM_L_BLUE);
}

// Statistic 0 goes to row 1. A statistic in use below its top value is shown in yellow with the
// top value beside it; otherwise one number appears, in the colour that stat_colour gives for
// stat_max.
void display_stat(int stat) {
    const int row = 1 + stat;
    const bool reduced = p_ptr->stat_use[stat] < p_ptr->stat_top[stat];
    const uint8_t attr = stat_colour(p_ptr->stat_max[stat]);
    put_str(stat_label(stat, reduced), row, 61);
    c_put_str(reduced ? uint8_t{TERM_YELLOW} : attr, cnv_stat(p_ptr->stat_use[stat]), row, 66);
    if (reduced) c_put_str(attr, cnv_stat(p_ptr->stat_top[stat]), row, 73);
}

// Melee adds its own bonus to the general one for both hit and damage; ranged does so for hit
// only, and its damage is to_d_ranged alone.
void display_combat() {
    prt_num("+To MHit    ", p_ptr->dis_to_h + p_ptr->to_h_melee, 9, LEFT_COLUMN, TERM_L_BLUE);
    prt_num("+To MDamage ", p_ptr->dis_to_d + p_ptr->to_d_melee, 10, LEFT_COLUMN, TERM_L_BLUE);
    prt_num("+To RHit    ", p_ptr->dis_to_h + p_ptr->to_h_ranged, 11, LEFT_COLUMN, TERM_L_BLUE);
    prt_num("+To RDamage ", p_ptr->to_d_ranged, 12, LEFT_COLUMN, TERM_L_BLUE);
    prt_num("Total AC    ", p_ptr->dis_to_a + p_ptr->dis_ac, 13, LEFT_COLUMN, TERM_L_BLUE);
}

void display_progress() {
    prt_num("Level      ", p_ptr->lev, 9, MIDDLE_COLUMN, TERM_L_GREEN);
    prt_lnum("Experience ", p_ptr->exp, 10, MIDDLE_COLUMN, is_drained() ? TERM_YELLOW : TERM_L_GREEN);
    prt_lnum("Max Exp    ", p_ptr->max_exp, 11, MIDDLE_COLUMN, TERM_L_GREEN);
    put_str("Exp to Adv.", 12, MIDDLE_COLUMN);
    // Both forms are nine characters wide and start right after the eleven characters of the
    // label, so the stars end where the last digit would.
    c_put_str(TERM_L_GREEN, has_next_level() ? format("%9d", exp_adv) : "    *****", 12, 39);
    prt_lnum("Gold       ", p_ptr->au, 13, MIDDLE_COLUMN, TERM_L_GREEN);
}

void display_reserve(std::string_view label, int max, int cur, int row) {
    put_str(label, row, RIGHT_COLUMN);
    // The marker must be caught before the colour is chosen: as a maximum of -9999 it would make
    // nearly any current value count as full.
    if (max == NO_RESERVE) return c_put_str(TERM_L_GREEN, "-", row, SLASH_COLUMN);
    // The current value is right-aligned in the six columns before the slash. With a maximum of
    // 200 it is light green at 200, yellow from 199 down to 21, and red from 20 down.
    c_put_str(reserve_colour(max, cur), format("%6d", cur), row, SLASH_COLUMN - 6);
    c_put_str(TERM_L_GREEN, format("/%4d", max), row, SLASH_COLUMN);
}

// The first match wins: negative hit points or a red sanity outrank being a ghost, and that
// outranks having won. Each text is padded to 12 characters, so that from column 64 they all end
// in column 75, like a four-digit maximum above.
ColouredWord life_status() {
    if (p_ptr->chp < 0 || c_p_ptr->sanity_attr == TERM_RED) return {TERM_L_DARK, "        DEAD"};
    if (p_ptr->ghost) return {TERM_RED, "Ghost (dead)"};
    if (p_ptr->total_winner) return {TERM_VIOLET, "***WINNER***"};
    return {TERM_L_GREEN, "       Alive"};
}

void display_condition() {
    display_reserve("Hit Points", p_ptr->mhp, p_ptr->chp, 9);
    display_reserve("MP (Mana)", p_ptr->msp, p_ptr->csp, 10);
    put_str("Sanity", 11, RIGHT_COLUMN);
    c_put_str(c_p_ptr->sanity_attr, c_p_ptr->sanity, 11, 67);

    const ColouredWord status = life_status();
    put_str("Status", 13, RIGHT_COLUMN);
    c_put_str(status.attr, status.word, 13, 64);
}

void display_abilities() {
    struct Ability {
        std::string_view label;
        // The step must be positive, since likert divides by it; a ceiling of 0 means that the
        // ability has none.
        int value, step, ceiling;
    };
    // The magic device skill is rescaled so that it grows faster than in proportion: 30 stays 30,
    // rated "Fair", while 140 becomes 280, rated "Legendary".
    const Ability abilities[]{
        {"Fighting    :", p_ptr->skill_thn, 120, 0},
        {"Bows/Throw  :", p_ptr->skill_thb, 120, 0},
        {"Saving Throw:", p_ptr->skill_sav, 52, 95},
        {"Stealth     :", p_ptr->skill_stl, 10, 30},
        {"Perception  :", p_ptr->skill_fos, 40, 75},
        {"Searching   :", p_ptr->skill_srh, 60, 100},
        {"Disarming   :", p_ptr->skill_dis, 80, 100},
        {"Magic Device:", p_ptr->skill_dev * (p_ptr->skill_dev + 80) / 110, 100, 0},
    };
    constexpr int PER_COLUMN = 4;
    for (int i = 0; const auto& [label, value, step, ceiling] : abilities) {
        const ColouredWord rating = likert(value, step, ceiling);
        // The column is worked out before `i` is advanced in the call below. Entry 5 goes to the
        // middle column, in row 15 + 5 % 4 = 16.
        const int col = i < PER_COLUMN ? LEFT_COLUMN : MIDDLE_COLUMN;
        put_entry(label, rating.word, ROW_LOWER_BLOCK + i++ % PER_COLUMN, col, rating.attr);
    }
}

// The third row of this block stays empty. Infravision is kept in tens of feet, so 3 is shown as
// "30 feet".
void display_rates() {
    put_entry("Blows/Round:", format("%d", p_ptr->num_blow), ROW_LOWER_BLOCK, RATES_COLUMN);
    put_entry("Shots/Round:", format("%d", p_ptr->num_fire), ROW_LOWER_BLOCK + 1, RATES_COLUMN);
    put_entry("Infra-Vision:", format("%d feet", p_ptr->see_infra * 10), ROW_LOWER_BLOCK + 3, RATES_COLUMN);
}

// Five lines fit in rows 15 to 19; the location, drawn afterwards, takes row 20.
void display_history() {
    for (int row = ROW_LOWER_BLOCK; const std::string& line : p_ptr->history) {
        c_put_str(TERM_SLATE, line, row++, HISTORY_COLUMN);
    }
}

void display_location(int col) {
    const auto [x, y, level] = p_ptr->wpos;
    // The unit follows the player's option, and the surface keeps it too: "surface (0 ft)" or
    // "surface (level 0)".
    std::string depth = c_cfg.depth_in_feet ? format("%d ft", level * FEET_PER_LEVEL) : format("level %d", level);
    if (level == 0) depth = "surface (" + depth + ")";
    put_str(format("You are at %s of world map sector %d,%d.", depth, x, y), 20, col);
}

} // namespace

void display_player(SheetPage page) {
    // The blocks skip what does not apply, such as the trait, so without this the previous screen
    // would show through the gaps.
    clear_from(0);
    if (page == SHEET_GRID) return display_sheet_grid();

    display_identity();
    for (int stat = 0; stat < STAT_COUNT; stat++) display_stat(stat);
    display_combat();
    display_progress();
    display_condition();
    if (page == SHEET_ABILITIES) {
        display_abilities();
        display_rates();
        display_location(LEFT_COLUMN);
    } else {
        display_history();
        display_location(HISTORY_COLUMN);
    }
}
