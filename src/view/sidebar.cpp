/*
 * Draws the fields beside the map, each at a fixed row. Two layouts share the rows from 8 to 18:
 * party_sidebar() picks one, and fields that have no place in the party layout then return without
 * drawing. Most values come in as arguments, but the level and experience rows read the player
 * record and the experience globals, so these must be up to date before prt_level runs. Fields are
 * redrawn one by one, so each has to cover its own old text, by fixed widths, padded labels or
 * blanking first.
 */
#include "view/sidebar.h"

#include "console/print.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/character.h"
#include "model/map.h"
#include "model/options.h"
#include "model/player.h"
#include "model/server.h"
#include "term/keys.h"
#include "term/saved_screens.h"
#include "view/grades.h"

#include <algorithm>

namespace {

// ROW_STATS + stat gives a stat's row, so the six stats fill rows 9 to 14, right up to ROW_SANITY.
enum Row {
    ROW_RACE = 1,
    ROW_CLASS,
    ROW_TITLE,
    ROW_LEVEL,
    ROW_EXP,
    ROW_GOLD,
    ROW_ENCUMBRANCE,
    ROW_STATS = 9,
    ROW_SANITY = 15,
    ROW_AC,
    ROW_HP,
    ROW_MP,
    ROW_STAMINA,
    ROW_EXTRA_STATUS,

    // The party sidebar has these in place of the rows from the stats to the mana.
    ROW_PARTY_HP = 8,
    ROW_PARTY_MP,
    ROW_PARTY_MEMBERS = 11,
};

// Three rows of text and an empty one: member 0 has rows 11 to 13, and member 1 has rows 15 to 17.
constexpr int ROWS_PER_MEMBER = 4;

constexpr int EXP_COLUMN = 3;
constexpr int EXP_CELLS = 9;
// This is ten cells' worth of halves for a bar of nine cells, which is why prt_exp_bar treats the
// last ones apart.
constexpr int HALVES_PER_LEVEL = 20;
constexpr std::string_view NO_MORE_LEVELS = "*********";
constexpr char SOLID_BLOCK = 127;

// The value that cnv_stat writes as 18/100.
constexpr int HIGHEST_BASE_STAT = 18 + 100;

constexpr std::array<std::string_view, STAT_COUNT> stat_names{"STR: ", "INT: ", "WIS: ", "DEX: ", "CON: ", "CHR: "};
constexpr std::array<std::string_view, STAT_COUNT> stat_names_reduced{
    "Str: ", "Int: ", "Wis: ", "Dex: ", "Con: ", "Chr: "};

struct HindranceMark {
    Hindrance hindrance;
    int col;
    char mark;
    uint8_t attr;
};

// Looked up by enumerator, so these may stand in an order other than the server's. Only entries
// that share a column depend on their order here.
constexpr HindranceMark HINDRANCE_MARKS[]{
    {HEAVY_ARMOUR, 0, '(', TERM_UMBER},         {HEAVY_WEAPON, 1, '/', TERM_RED},
    {UNSUITABLE_WEAPON, 2, '\\', TERM_ORANGE},  {AWKWARD_WEAPON, 3, '/', TERM_YELLOW},
    {EASY_WIELD, 3, '|', TERM_GREEN}, // covers the one before
    {HEAVY_SHIELD, 4, '[', TERM_RED},           {HEAVY_SHOOTER, 5, '}', TERM_RED},
    {AWKWARD_SHOOTER, 6, '}', TERM_YELLOW},     {BURDENED, 7, 'F', TERM_L_RED},
    {MARTIAL_ARTS_ARMOUR, 8, '(', TERM_YELLOW}, {ROGUE_ARMOUR, 9, '(', TERM_BLUE},
    {AWKWARD_ARMOUR, 10, '(', TERM_VIOLET},     {AWKWARD_GLOVES, 11, ']', TERM_VIOLET},
};

bool party_sidebar() { return client_mode == CLIENT_PARTY; }

/// Whether the member's three rows lie beside the map, above the cut and the status line.
bool member_fits(int member) {
    // The sum is made in 64 bits so that a huge member number cannot overflow and seem to fit.
    return member >= 0 && ROW_PARTY_MEMBERS + int64_t{member} * ROWS_PER_MEMBER + 2 < screen_hgt;
}

void prt_labelled(std::string_view label, int row, uint8_t attr, std::string_view value, int value_col) {
    const KeptCursor cursor;
    put_str(label, row, 0);
    c_put_str(attr, value, row, value_col);
}

/// Figures that come from the server are kept to what fits beside the map.
std::string reserve_text(int points) { return points == NO_RESERVE ? "   -" : format("%4d", fit_width(points, 5)); }

// The label goes first, because its spaces cover columns 3 to 6, where the current value is then
// written. The slash is at column 7 and the maximum starts at 8.
void prt_reserve(std::string_view label, int row, int max, int cur) {
    const KeptCursor cursor;
    put_str(label, row, 0);
    c_put_str(TERM_L_GREEN, reserve_text(max), row, 8);
    c_put_str(reserve_colour(max, cur), reserve_text(cur), row, 3);
}

// Here the maximum comes first: a three-letter label, a space, four digits and a space fill
// columns 0 to 8, and the current value follows at 9.
void prt_party_reserve(std::string_view label, uint8_t attr, int row, int max, int cur) {
    const KeptCursor cursor;
    c_put_str(attr, format("%s %s ", label, reserve_text(max)), row, 0);
    c_put_str(reserve_colour(max, cur, attr), reserve_text(cur), row, 9);
}

void prt_level_row() {
    const uint8_t attr = p_ptr->lev < p_ptr->max_lev ? TERM_YELLOW : TERM_L_GREEN;
    const std::string level = format("%2d", fit_width(p_ptr->lev, 3));
    put_str("LEVEL ", ROW_LEVEL, 0);
    // Both branches cover the same six columns. With level 30 and a max_plv of 35 the row reads
    // "LEVEL 30(35)"; when the two maxima agree, the four spaces wipe the old figures and the
    // level moves to the right edge.
    if (p_ptr->max_lev == p_ptr->max_plv) {
        c_put_str(attr, "    " + level, ROW_LEVEL, 6);
    } else {
        c_put_str(attr, level, ROW_LEVEL, 6);
        c_put_str(TERM_L_GREEN, format("(%2d)", fit_width(p_ptr->max_plv, 3)), ROW_LEVEL, 8);
    }
}

void prt_exp_bar() {
    const uint8_t whole_attr = is_drained() ? TERM_YELLOW : TERM_L_BLUE;
    const uint8_t half_attr = is_drained() ? TERM_L_UMBER : TERM_BLUE;
    // Equal thresholds must leave here, since their difference is the divisor below.
    if (!has_next_level() || exp_adv == exp_adv_prev) return c_put_str(whole_attr, NO_MORE_LEVELS, ROW_EXP, EXP_COLUMN);

    const int64_t gained = int64_t{p_ptr->exp} - exp_adv_prev;
    const int64_t needed = int64_t{exp_adv} - exp_adv_prev;
    // The product is made in 64 bits, and the clamp keeps experience outside the level's range
    // from giving a negative or overlong bar. With half_exp at 0, 370 gained of 1000 needed gives
    // 7400 / 1000 = 7 halves: three whole cells and a half one.
    const int64_t halves = std::clamp<int64_t>((gained * HALVES_PER_LEVEL + half_exp) / needed, 0, HALVES_PER_LEVEL);
    // Both 18 and 20 halves fill the nine cells in the whole colour; 19 fills them in the half
    // colour.
    const int cells = std::min<int>(halves / 2, EXP_CELLS);
    const char mark = c_cfg.font_map_solid_walls ? SOLID_BLOCK : '#';

    // The last half has no cell of its own, so it tints the whole bar.
    const bool last_half = halves == HALVES_PER_LEVEL - 1;
    // The dashes wipe the old bar, so they have to be drawn before the cells.
    c_put_str(is_drained() ? TERM_UMBER : TERM_L_DARK, "---------", ROW_EXP, EXP_COLUMN);
    c_put_str(last_half ? half_attr : whole_attr, std::string(cells, mark), ROW_EXP, EXP_COLUMN);
    if (halves % 2 && !last_half) Term_draw(EXP_COLUMN + cells, ROW_EXP, half_attr, mark);
}

std::string exp_text() {
    if (!c_cfg.exp_need) return format("%9d", p_ptr->exp);
    // Shows the distance to the next level as a negative number: 900 points with exp_adv at 1000
    // give -100. The difference is taken in 64 bits and then brought back into range.
    return has_next_level() ? format("%9d", saturate(int64_t{p_ptr->exp} - exp_adv)) : std::string(NO_MORE_LEVELS);
}

} // namespace

// Each form is six columns wide, so a new value covers the old one. 68 is a bonus of 50 and gives
// " 18/50", or 50 / 10 + 18 = 23 with linear_stats. From 238 on, stars replace the figure.
std::string cnv_stat(int value) {
    if (value <= 18) return format("    %2d", value);

    const int bonus = value - 18;
    if (bonus >= 220) return c_cfg.linear_stats ? "    **" : "18/***";
    if (c_cfg.linear_stats) return format("    %2d", bonus / 10 + 18);
    return format(bonus < 100 ? " 18/%02d" : "18/%03d", bonus);
}

// `stat` indexes the arrays unchecked, so it must lie from 0 to STAT_COUNT - 1.
std::string_view stat_label(int stat, bool reduced) { return (reduced ? stat_names_reduced : stat_names)[stat]; }

uint8_t stat_colour(int base) { return base >= HIGHEST_BASE_STAT ? TERM_L_UMBER : TERM_L_GREEN; }

void prt_field(std::string_view info, int row, int col) {
    const KeptCursor cursor;
    put_str(std::string(MAP_LEFT, ' '), row, col);
    Term_putstr(col, row, MAP_LEFT, TERM_L_BLUE, info); // a longer text would run into the map
}

void prt_basic() {
    prt_field(title_of(race_info, character.race), ROW_RACE, 0);
    prt_field(title_of(class_info, character.pclass), ROW_CLASS, 0);
}

void prt_title(std::string_view title) { prt_field(title, ROW_TITLE, 0); }

// The two guards serve prt_level_row and prt_exp_bar as well, which have none of their own. Locals
// end in reverse order, so the cursor guard finishes while `beneath` is still in force.
void prt_level() {
    const BeneathMenu beneath;
    const KeptCursor cursor;
    prt_level_row();
    put_str(is_drained() ? "Xp " : "XP ", ROW_EXP, 0);
    if (c_cfg.exp_bar) return prt_exp_bar();
    c_put_str(is_drained() ? TERM_YELLOW : TERM_L_GREEN, exp_text(), ROW_EXP, EXP_COLUMN);
}

void prt_gold(int gold) { prt_labelled("AU ", ROW_GOLD, TERM_L_GREEN, format("%9d", fit_width(gold, 9)), 3); }

// The base value colours only a stat that is not reduced; a reduced one is yellow whatever its
// base.
void prt_stat(int stat, int max, int cur, int cur_base) {
    if (party_sidebar()) return;
    const bool reduced = cur < max;
    const uint8_t attr = reduced ? uint8_t{TERM_YELLOW} : stat_colour(cur_base);
    prt_labelled(stat_label(stat, reduced), ROW_STATS + stat, attr, cnv_stat(cur), 6);
}

// The spaces in the label wipe the previous text, which may have been longer.
void prt_sane(uint8_t attr, std::string_view text) {
    if (!party_sidebar()) prt_labelled("SN:         ", ROW_SANITY, attr, text, 3);
}

void prt_ac(int ac) {
    if (!party_sidebar()) prt_labelled("AC:", ROW_AC, TERM_L_GREEN, format("%5d", fit_width(ac, 5)), 7);
}

void prt_hp(int max, int cur) {
    if (party_sidebar()) return prt_party_reserve("HP:", TERM_L_RED, ROW_PARTY_HP, max, cur);
    prt_reserve("HP:    /", ROW_HP, max, cur);
}

void prt_sp(int max, int cur) {
    if (party_sidebar()) return prt_party_reserve("MP:", TERM_L_BLUE, ROW_PARTY_MP, max, cur);
    prt_reserve("MP:    /", ROW_MP, max, cur);
}

void prt_stamina(int max, int cur) { prt_reserve("ST:    /", ROW_STAMINA, max, cur); }

void prt_extra_status(std::string_view status) {
    const KeptCursor cursor;
    if (recording_macro) return c_put_str(TERM_L_RED, "*RECORDING*", ROW_EXTRA_STATUS, 0);
    c_put_str(TERM_SLATE, status, ROW_EXTRA_STATUS, 0);
}

void prt_party_stats(int member, uint8_t attr, std::string_view name, int lev, int chp, int mhp, int csp, int msp) {
    if (!party_sidebar() || !member_fits(member)) return;

    const KeptCursor cursor;
    // member_fits has already bounded `member` by the screen's height, so this cannot overflow.
    const int row = ROW_PARTY_MEMBERS + member * ROWS_PER_MEMBER;
    // A member who has left gives up all three rows, and a shorter name must not keep the end of a longer one.
    for (int y = row; y <= row + 2; y++) Term_erase(0, y, MAP_LEFT);
    if (name.empty() && lev == 0) return;

    c_put_str(attr, name, row, 0);
    prt_party_reserve("HP:", TERM_L_RED, row + 1, mhp, chp);
    prt_party_reserve("SP:", TERM_L_BLUE, row + 2, msp, csp);
}

// The row is blanked first, since only the hindrances in force are drawn and an old mark would
// otherwise stay.
void prt_encumberment(const Encumbrance& encumbrance) {
    const KeptCursor cursor;
    put_str(std::string(MAP_LEFT - 1, ' '), ROW_ENCUMBRANCE, 0);
    for (const auto& [hindrance, col, mark, attr] : HINDRANCE_MARKS) {
        if (encumbrance[hindrance]) Term_draw(col, ROW_ENCUMBRANCE, attr, mark);
    }
}

void prt_gauge(int row, uint8_t frame_attr, int count, uint8_t attr, char mark) {
    const KeptCursor cursor;
    c_put_str(frame_attr, "[----------]", row, 0);
    // The clamp matters for negative counts too, which would turn into an enormous string length.
    // A count of 12 fills the ten cells and leaves the closing bracket.
    c_put_str(attr, std::string(std::clamp(count, 0, GAUGE_CELLS), mark), row, 1);
}
