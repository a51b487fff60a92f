/*
 * Holds the row tables of the grid as data, with small helpers that build the marks which rows
 * have in common. A row's marks are tried in list order for each column, so the order decides
 * which symbol stays visible. The colour functions decide what the label tells about the whole
 * row: they get the colour left by earlier marks and columns, and return the next one. The helpers
 * only store these functions, so by_stealth reads the player record when the grid is drawn and not
 * when the tables are built.
 */
#include "view/sheet_rows.h"

#include "core/colours.h"
#include "model/player.h"

namespace {

/// Turns a label to `colour`; when colours are listed after it, only a label that has one of them.
template <uint8_t colour, uint8_t... only_from>
uint8_t to(uint8_t attr) {
    // The size test is needed because a fold with || over no colours is false, which would make
    // the unconditional form do nothing. As an example, to<TERM_RED, TERM_L_DARK> turns a dark
    // label red but leaves a white one white.
    return sizeof...(only_from) == 0 || ((attr == only_from) || ...) ? colour : attr;
}

uint8_t unchanged(uint8_t attr) { return attr; }

/// A gain after a drain is a mixed blessing.
uint8_t regained(uint8_t attr) { return to<TERM_YELLOW, TERM_RED>(to<TERM_WHITE, TERM_L_DARK>(attr)); }

// Ignores the colour so far and goes by the total skill: at 30 or more the label is umber. It runs
// only for columns that draw a stealth figure, so a row without one keeps its dark label.
uint8_t by_stealth(uint8_t) { return p_ptr->skill_stl > 29 ? TERM_L_UMBER : TERM_WHITE; }

FlagMark plain(GridFlag flag, char symbol = '+') { return {flag, symbol, TERM_WHITE, to<TERM_WHITE>}; }
// Must be listed after the marks of `a` and `b` themselves, since it is drawn in the same cell and
// has to cover them.
FlagMark both(GridFlag a, GridFlag b, char symbol) { return {a, symbol, TERM_WHITE, to<TERM_WHITE>, b}; }
// Reddens only a dark label, so a weakness in a later column cannot undo a resistance or immunity
// found earlier.
FlagMark weakness(GridFlag flag) { return {flag, '-', TERM_RED, to<TERM_RED, TERM_L_DARK>}; }
// Lifts a dark or red label to white, but leaves the umber of an immunity alone.
FlagMark resistance(GridFlag flag) { return {flag, '+', TERM_WHITE, to<TERM_WHITE, TERM_L_DARK, TERM_RED>}; }
FlagMark immunity(GridFlag flag) { return {flag, '*', TERM_L_UMBER, to<TERM_L_UMBER>}; }

FlagRow power(std::string_view label, GridFlag flag) { return {label, {plain(flag)}}; }

// The marks go from worst to best. A column with the weak and the resistant flag shows '+', and
// its label goes from dark to red to white; an immune column turns it umber, and later columns
// cannot take that back.
FlagRow element(std::string_view label, GridFlag weak, GridFlag resistant, GridFlag immune) {
    return {label, {weakness(weak), resistance(resistant), immunity(immune)}};
}

// The order of columns matters here. A drain and then a gain takes the label from dark to red to
// yellow, while a gain and then a drain leaves it white.
FlagRow regeneration(std::string_view label, GridFlag drain, GridFlag gain) {
    return {label, {weakness(drain), {gain, '+', TERM_WHITE, regained}}};
}

// A flag left at its default has mask 0 and is never set, so the marks that need it are never
// drawn. For "Drgn:", sense with slay shows '+', and sense with kill shows '*' even when slay is
// set too, because that mark comes last.
FlagRow foe(std::string_view label, GridFlag sense, GridFlag slay = {}, GridFlag kill = {}) {
    return {label,
            {plain(sense, 'e'), plain(slay, 's'), plain(kill, 'k'), both(sense, slay, '+'), both(sense, kill, '*')}};
}

FlagRow brand(std::string_view label, GridFlag branded, GridFlag aura = {}) {
    return {label, {plain(branded, 'b'), plain(aura, 'a'), both(branded, aura, '+')}};
}

// Each number is the lowest bonus of its colour, so 9 is light green and 10 is green. The styles
// below hold spans of these arrays, not copies, so the arrays must outlive them.
constexpr Grade UP_TO_29[]{
    {LOWEST, TERM_RED}, {-9, TERM_L_RED}, {1, TERM_L_GREEN}, {10, TERM_GREEN}, {20, TERM_L_UMBER}};
constexpr Grade UP_TO_19[]{{LOWEST, TERM_RED}, {-9, TERM_L_RED}, {1, TERM_L_GREEN}, {10, TERM_GREEN}};
// Has a step for 0, unlike the scales above, because SUSTAINED draws an 's' for a zero bonus while
// the styles that use those scales draw nothing.
constexpr Grade SUSTAINED_COLOURS[]{{LOWEST, TERM_ORANGE}, {-9, TERM_YELLOW}, {0, TERM_L_UMBER}, {10, TERM_UMBER}};
constexpr Grade ALL_WHITE[]{{LOWEST, TERM_WHITE}};
constexpr Grade ALL_UMBER[]{{LOWEST, TERM_L_UMBER}};

// A bonus of 29 shows as '9' in light umber, and 30 as '*'.
constexpr BonusStyle LARGE{UP_TO_29, 29, to<TERM_WHITE>};
constexpr BonusStyle SMALL{UP_TO_19, 19, to<TERM_WHITE>};
constexpr BonusStyle STEALTH{UP_TO_29, 29, by_stealth};
constexpr BonusStyle LIGHT{ALL_WHITE, 9, to<TERM_WHITE>};
constexpr BonusStyle SPECIAL_LIGHT{ALL_UMBER, 9, to<TERM_L_UMBER>};
// With the limit at LOWEST, a nonzero digging bonus above it shows as a star instead of a digit.
constexpr BonusStyle SPECIAL_DIGGING{ALL_UMBER, LOWEST, to<TERM_WHITE>};
// Whitens only a dark label, so the umber set by a sustained column survives the columns after it.
constexpr BonusStyle UNSUSTAINED{UP_TO_19, 19, to<TERM_WHITE, TERM_L_DARK>};
constexpr BonusStyle SUSTAINED{SUSTAINED_COLOURS, 19, to<TERM_L_UMBER>, 's'};

} // namespace

// In "Shrd:" the flag {12, 0x40} never changes the label; only the plain flag whitens it. "Conf:"
// also reads {3, 0x08}, the flag of "Chao:", and shows it as a yellow '+' that the row's own flag
// covers in white.
const std::array<FlagRow, GRID_PANEL_ROWS> RESISTANCE_ROWS{{
    element("Fire:", {0, 0x01}, {0, 0x02}, {0, 0x04}),
    element("Cold:", {0, 0x08}, {0, 0x10}, {0, 0x20}),
    element("Elec:", {0, 0x40}, {0, 0x80}, {1, 0x01}),
    element("Acid:", {1, 0x02}, {1, 0x04}, {1, 0x08}),
    element("Pois:", {1, 0x10}, {1, 0x20}, {1, 0x40}),
    {"Lite:", {weakness({1, 0x80}), resistance({2, 0x01})}},
    power("Dark:", {2, 0x02}),
    power("Soun:", {2, 0x10}),
    {"Shrd:",
     {{{12, 0x40}, 's', TERM_L_UMBER, unchanged},
      plain({2, 0x20}),
      {{12, 0x40}, '+', TERM_L_UMBER, unchanged, GridFlag{2, 0x20}}}},
    power("Nexu:", {3, 0x01}),
    {"Neth:", {resistance({3, 0x02}), immunity({3, 0x04})}},
    {"Conf:", {{{3, 0x08}, '+', TERM_YELLOW, to<TERM_YELLOW, TERM_L_DARK>}, plain({2, 0x04})}},
    power("Chao:", {3, 0x08}),
    power("Dise:", {3, 0x10}),
    {"Watr:", {resistance({2, 0x40}), immunity({2, 0x80})}},
    power("Plas:", {2, 0x08}),
    power("Time:", {3, 0x20}),
    power("Mana:", {3, 0x40}),
    power("Psi :", {3, 0x80}),
}};

// In "Tele:" the '-' reddens even a white label and the '+' whitens only a dark one, so a red
// label yields to nothing but the yellow of '*'. In "Levi:" two flags together make a yellow '+',
// and the plain flag covers them and whitens the label for good.
const std::array<FlagRow, GRID_PANEL_ROWS> ABILITY_ROWS{{
    power("Fear:", {4, 0x01}),
    power("Para:", {4, 0x02}),
    power("HLif:", {5, 0x02}),
    power("Blnd:", {4, 0x04}),
    {"Tele:",
     {{{4, 0x08}, '-', TERM_RED, to<TERM_RED, TERM_L_DARK, TERM_WHITE>},
      {{4, 0x10}, '+', TERM_WHITE, to<TERM_WHITE, TERM_L_DARK>},
      {{4, 0x20}, '*', TERM_YELLOW, to<TERM_YELLOW>}}},
    power("Refl:", {6, 0x01}),
    power("FFal:", {4, 0x40}),
    {"Levi:",
     {{{12, 0x08}, '~', TERM_L_BLUE, to<TERM_YELLOW, TERM_L_DARK>},
      {{12, 0x10}, '#', TERM_GREEN, to<TERM_YELLOW, TERM_L_DARK>},
      {{12, 0x08}, '+', TERM_YELLOW, unchanged, GridFlag{12, 0x10}},
      plain({6, 0x10})}},
    power("Clmb:", {6, 0x20}),
    power("SInv:", {5, 0x40}),
    power("Invs:", {6, 0x02}),
    power("Vamp:", {6, 0x04}),
    power("Wrai:", {5, 0x80}),
    {"Food:", {resistance({4, 0x80}), immunity({5, 0x01})}},
    regeneration("RgHP:", {5, 0x04}, {5, 0x08}),
    regeneration("RgMP:", {5, 0x10}, {5, 0x20}),
    {"AMSh:", {{{6, 0x40}, '+', TERM_YELLOW, to<TERM_YELLOW>}}},
    {"Aggr:", {{{6, 0x80}, '+', TERM_RED, to<TERM_RED>}}},
    power("ID  :", {6, 0x08}),
}};

// A row without a special flag has the default one, which is never set, so its empty special_style
// is not used. A row left out would have a null member pointer, which draw_cell must not follow,
// so keep GRID_PANEL_ROWS entries.
const std::array<BonusRow, GRID_PANEL_ROWS> BONUS_ROWS{{
    {"Spd :", &boni_col::spd, LARGE},
    {"Slth:", &boni_col::slth, STEALTH},
    {"Srch:", &boni_col::srch, LARGE},
    {"Infr:", &boni_col::infr, LARGE},
    {"Lite:", &boni_col::lite, LIGHT, {12, 0x80}, SPECIAL_LIGHT},
    {"Dig :", &boni_col::dig, LARGE, {12, 0x20}, SPECIAL_DIGGING},
    {"Blow:", &boni_col::blow, SMALL},
    {"Crit:", &boni_col::crit, SMALL},
    {"Shot:", &boni_col::shot, SMALL},
    {"Mght:", &boni_col::migh, SMALL},
    {"MxHP:", &boni_col::mxhp, SMALL},
    {"MxMP:", &boni_col::mxmp, SMALL},
    {"Luck:", &boni_col::luck, LARGE},
    {"STR :", &boni_col::pstr, UNSUSTAINED, {11, 0x02}, SUSTAINED},
    {"INT :", &boni_col::pint, UNSUSTAINED, {11, 0x04}, SUSTAINED},
    {"WIS :", &boni_col::pwis, UNSUSTAINED, {11, 0x08}, SUSTAINED},
    {"DEX :", &boni_col::pdex, UNSUSTAINED, {11, 0x10}, SUSTAINED},
    {"CON :", &boni_col::pcon, UNSUSTAINED, {11, 0x20}, SUSTAINED},
    {"CHR :", &boni_col::pchr, UNSUSTAINED, {11, 0x40}, SUSTAINED},
}};

// "Evil:" is written out because its pair of sense and slay shows '*', where foe() would give '+'.
const std::array<FlagRow, GRID_PANEL_ROWS> SLAY_ROWS{{
    foe("Spid:", {7, 0x01}),
    foe("Anim:", {7, 0x02}, {7, 0x04}),
    foe("Orcs:", {7, 0x08}, {7, 0x10}),
    foe("Trol:", {7, 0x20}, {7, 0x40}),
    foe("Gian:", {7, 0x80}, {8, 0x01}),
    foe("Drgn:", {8, 0x02}, {8, 0x04}, {8, 0x08}),
    foe("Demn:", {8, 0x10}, {8, 0x20}, {8, 0x40}),
    foe("Undd:", {8, 0x80}, {9, 0x01}, {9, 0x02}),
    {"Evil:", {plain({9, 0x04}, 'e'), plain({9, 0x08}, 's'), both({9, 0x04}, {9, 0x08}, '*')}},
    foe("Dgri:", {9, 0x10}),
    foe("Good:", {9, 0x20}),
    foe("Nonl:", {9, 0x40}),
    foe("Uniq:", {9, 0x80}),
    brand("Fire:", {10, 0x01}, {10, 0x02}),
    brand("Cold:", {10, 0x04}, {10, 0x08}),
    brand("Elec:", {10, 0x10}, {10, 0x20}),
    brand("Acid:", {10, 0x40}),
    brand("Pois:", {10, 0x80}),
    power("Vorp:", {11, 0x01}),
}};
