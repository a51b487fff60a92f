/*
 * Paints the grid in two passes over csheet_boni. The first gives each column of each panel its
 * heading, a dot for each row and its symbol; the second walks the row tables and draws marks over
 * the dots. While a row is drawn, a label colour travels from column to column, each drawn mark
 * may change it, and the label is written last in the colour that results. Nothing is kept between
 * calls, so a call shows csheet_boni and the player record as they are then.
 */
#include "view/sheet_grid.h"

#include "console/print.h"
#include "model/bonuses.h"
#include "model/character.h"
#include "model/items.h"
#include "model/player.h"
#include "term/term.h"
#include "view/grades.h"
#include "view/sheet_rows.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int PANEL_WIDTH = 20;
constexpr int LABEL_WIDTH = 5;
constexpr int ROW_SYMBOLS = GRID_PANEL_ROWS + 1;

// The fifth panel has no rows, and shows only in wide windows.
enum Panel { PANEL_RESISTANCES, PANEL_ABILITIES, PANEL_BONUSES, PANEL_SLAYS, PANEL_SPARE, PANEL_COUNT };

// Flags that colour a whole column.
constexpr GridFlag HIGHLIGHTED{11, 0x80};
constexpr GridFlag BLANK{12, 0x04};

struct HeadingColour {
    GridFlag flag;
    uint8_t attr;
};

/// The first that applies.
constexpr HeadingColour HEADING_COLOURS[]{
    {BLANK, TERM_L_DARK}, {{12, 0x02}, TERM_RED}, {{12, 0x01}, TERM_L_UMBER}, {HIGHLIGHTED, TERM_YELLOW}};

// The sources start right after the label: source 3 of PANEL_BONUSES, which is panel 2, lands at 2
// * 20 + 5 + 3 = 48.
int column_of(int panel, int source) { return panel * PANEL_WIDTH + LABEL_WIDTH + source; }

Cell heading_of(int source) {
    if (source == BONI_OF_CHARACTER) {
        const bool bat = p_ptr->mode & BIRTH_FRUIT_BAT;
        return {p_ptr->ghost ? TERM_L_DARK : bat ? TERM_ORANGE : TERM_WHITE, bat ? 'b' : '@'};
    }
    const char letter = index_to_label(INVEN_WIELD + source);
    for (const auto& [flag, attr] : HEADING_COLOURS) {
        // A column with both BLANK and HIGHLIGHTED set gets the dark heading, because BLANK comes
        // first in the table.
        if (flag.is_set_in(csheet_boni[source])) return {attr, letter};
    }
    return {TERM_WHITE, letter};
}

void draw_empty_column(int x, int source) {
    const boni_col& boni = csheet_boni[source];
    const bool blank = BLANK.is_set_in(boni);
    // For the dots HIGHLIGHTED outranks BLANK, the reverse of the order for the heading.
    const uint8_t dot_attr = HIGHLIGHTED.is_set_in(boni) ? TERM_YELLOW : blank ? TERM_L_DARK : TERM_SLATE;
    const Cell heading = heading_of(source);

    Term_draw(x, 0, heading.attr, heading.ch);
    for (int y = 1; y <= GRID_PANEL_ROWS; y++) Term_draw(x, y, dot_attr, '.');
    if (!blank) Term_draw(x, ROW_SYMBOLS, boni.color, boni.symbol ? boni.symbol : ' ');
}

// These two draw one cell of a row, and give the colour that the row's label has after it.

uint8_t draw_cell(const FlagRow& row, const boni_col& boni, Position place, uint8_t label_attr) {
    for (const FlagMark& mark : row.marks) {
        if (!mark.flag.is_set_in(boni) || (mark.together_with && !mark.together_with->is_set_in(boni))) continue;
        Term_draw(place.x, place.y, mark.attr, mark.symbol);
        label_attr = mark.relabel(label_attr);
    }
    return label_attr;
}

uint8_t draw_cell(const BonusRow& row, const boni_col& boni, Position place, uint8_t label_attr) {
    const BonusStyle& style = row.special.is_set_in(boni) ? row.special_style : row.style;
    const int bonus = boni.*row.bonus;
    // With star_above at 29, a bonus of 12 gives '2', -7 gives '7' and 30 gives '*'.
    const char figure = bonus > style.star_above ? '*' : '0' + std::abs(bonus) % 10;
    const char symbol = bonus ? figure : style.symbol_for_zero;
    if (!symbol) return label_attr;

    Term_draw(place.x, place.y, grade_of(style.colours, bonus).attr, symbol);
    return style.relabel(label_attr);
}

void draw_panel(Panel panel, const auto& rows) {
    for (int y = 1; const auto& row : rows) {
        uint8_t label_attr = TERM_L_DARK;
        for (int source = 0; source < std::ssize(csheet_boni); source++) {
            const boni_col& boni = csheet_boni[source];
            // A blank column keeps its dots and has no say in the label's colour.
            if (!BLANK.is_set_in(boni)) label_attr = draw_cell(row, boni, {column_of(panel, source), y}, label_attr);
        }
        c_put_str(label_attr, row.label, y++, panel * PANEL_WIDTH);
    }
}

} // namespace

void display_sheet_grid() {
    // The dots have to come first, because draw_cell draws nothing where no mark applies and
    // overwrites the dot elsewhere. PANEL_SPARE gets this pass only.
    for (int panel = 0; panel < PANEL_COUNT; panel++) {
        for (int source = 0; source < std::ssize(csheet_boni); source++) {
            draw_empty_column(column_of(panel, source), source);
        }
    }

    draw_panel(PANEL_RESISTANCES, RESISTANCE_ROWS);
    draw_panel(PANEL_ABILITIES, ABILITY_ROWS);
    draw_panel(PANEL_BONUSES, BONUS_ROWS);
    draw_panel(PANEL_SLAYS, SLAY_ROWS);
}
