/*
 * Checks the grid page of the character sheet, in which each source of bonuses has a column and
 * each property a row. The tests fill csheet_boni, draw the page afresh and read the cells back. A
 * block starts at column 0, 20, 40 or 60 with a label of five characters, so the symbol of source
 * n stands n + 5 columns to the right of the block's start.
 */
#include "model/bonuses.h"
#include "model/player.h"
#include "support/rig.h"
#include "view/character_sheet.h"

using SheetGrid = Rig;

TEST_F(SheetGrid, EachFlagAloneMarksItsOwnRow) {
    // By byte of the flags, the lowest bit first.
    constexpr std::string_view marks[13][8]{
        {"Fire:-", "Fire:+", "Fire:*", "Cold:-", "Cold:+", "Cold:*", "Elec:-", "Elec:+"},
        {"Elec:*", "Acid:-", "Acid:+", "Acid:*", "Pois:-", "Pois:+", "Pois:*", "Lite:-"},
        {"Lite:+", "Dark:+", "Conf:+", "Plas:+", "Soun:+", "Shrd:+", "Watr:+", "Watr:*"},
        {"Nexu:+", "Neth:+", "Neth:*", "Conf:+Chao:+", "Dise:+", "Time:+", "Mana:+", "Psi :+"},
        {"Fear:+", "Para:+", "Blnd:+", "Tele:-", "Tele:+", "Tele:*", "FFal:+", "Food:+"},
        {"Food:*", "HLif:+", "RgHP:-", "RgHP:+", "RgMP:-", "RgMP:+", "SInv:+", "Wrai:+"},
        {"Refl:+", "Invs:+", "Vamp:+", "ID  :+", "Levi:+", "Clmb:+", "AMSh:+", "Aggr:+"},
        {"Spid:e", "Anim:e", "Anim:s", "Orcs:e", "Orcs:s", "Trol:e", "Trol:s", "Gian:e"},
        {"Gian:s", "Drgn:e", "Drgn:s", "Drgn:k", "Demn:e", "Demn:s", "Demn:k", "Undd:e"},
        {"Undd:s", "Undd:k", "Evil:e", "Evil:s", "Dgri:e", "Good:e", "Nonl:e", "Uniq:e"},
        {"Fire:b", "Fire:a", "Cold:b", "Cold:a", "Elec:b", "Elec:a", "Acid:b", "Pois:b"},
        {"Vorp:+", "STR :s", "INT :s", "WIS :s", "DEX :s", "CON :s", "CHR :s", ""},
        {"", "", "", "Levi:~", "Levi:#", "", "Shrd:s", ""},
    };
    // Collects the label and first symbol of each row whose first source shows something, line by
    // line and from left to right. A flag that marks a second row by mistake therefore lengthens
    // the text and fails, as "Conf:+Chao:+" would if only one were expected.
    const auto marked_rows = [&] {
        std::string text;
        for (int y = 1; y <= 19; ++y)
            for (int x : {0, 20, 40, 60})
                if (row(y).at(x + 5) != '.') text += row(y).substr(x, 6);
        return text;
    };
    for (int byte = 0; byte < 13; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            // Clears the bit of the round before; otherwise the marks would pile up.
            csheet_boni[0] = {};
            csheet_boni[0].cb[byte] = 1 << bit;
            display_player(SHEET_GRID);
            // An empty text in the table means that the bit alone marks no row.
            EXPECT_EQ(marked_rows(), marks[byte][bit]) << "byte " << byte << ", bit " << bit;
        }
    }
}

TEST_F(SheetGrid, FlagsMakeSymbolsAndColourTheirLabel) {
    using Flags = decltype(boni_col::cb);
    // Sets bits in one or two bytes. Left out, the second pair adds nothing to byte 0; the bits
    // are merged, so both pairs may name the same byte.
    const auto flags = [](int byte, uint8_t bits, int other_byte = 0, uint8_t other_bits = 0) {
        Flags cb{};
        cb[byte] |= bits;
        cb[other_byte] |= other_bits;
        return cb;
    };
    // Two sources side by side show how flags combine. In one cell the stronger sign wins, as *
    // over + for fire, or a sum sign replaces both, as + for brand and aura. The label looks at
    // both sources: confusion from byte 3 alone makes it yellow, with byte 2 as well it is white.
    // Order can matter too: "RgHP:-+" is yellow, "RgHP:+-" white. In the last row, bit 0x04 of
    // byte 12 hides what the source gives.
    const struct {
        Flags a, b;
        int x, y;
        std::string text;
        int label_attr;
    } cases[]{
        {{}, {}, 0, 1, "Fire:..", TERM_L_DARK},
        {flags(0, 0x01), {}, 0, 1, "Fire:-.", TERM_RED},
        {flags(0, 0x06), flags(0, 0x02), 0, 1, "Fire:*+", TERM_L_UMBER},
        {flags(12, 0x40), {}, 0, 9, "Shrd:s.", TERM_L_DARK},
        {flags(3, 0x08), {}, 0, 12, "Conf:+.", TERM_YELLOW},
        {flags(3, 0x08, 2, 0x04), {}, 0, 12, "Conf:+.", TERM_WHITE},
        {flags(4, 0x10), flags(4, 0x08), 20, 5, "Tele:+-", TERM_RED},
        {flags(12, 0x18), flags(12, 0x10), 20, 8, "Levi:+#", TERM_YELLOW},
        {flags(5, 0x04), flags(5, 0x08), 20, 15, "RgHP:-+", TERM_YELLOW},
        {flags(5, 0x08), flags(5, 0x04), 20, 15, "RgHP:+-", TERM_WHITE},
        {flags(8, 0x06), flags(8, 0x0E), 60, 6, "Drgn:+*", TERM_WHITE},
        {flags(9, 0x0C), flags(9, 0x08), 60, 9, "Evil:*s", TERM_WHITE},
        {flags(10, 0x03), flags(10, 0x02), 60, 14, "Fire:+a", TERM_WHITE},
        {flags(11, 0x02), {}, 40, 14, "STR :s.", TERM_L_UMBER},
        {flags(0, 0x04, 12, 0x04), {}, 0, 1, "Fire:..", TERM_L_DARK},
    };
    for (const auto& [a, b, x, y, text, label_attr] : cases) {
        csheet_boni[0].cb = a;
        csheet_boni[1].cb = b;
        display_player(SHEET_GRID);
        EXPECT_EQ(row(y).substr(x, 7), text);
        EXPECT_EQ(colour(x, y), label_attr) << text;
    }
}

TEST_F(SheetGrid, ABonusShowsAsOneCharacter) {
    // A number is cut to its last digit, so -128 shows as 8 and its colour tells the sign. Speed
    // 20 still shows 0, but 30 becomes a star, as do 10 for light and 20 for blows. A flag can
    // replace the digit, as for digging, or lose to it: charisma shows 9 and not the s.
    const struct {
        boni_col boni;
        int y;
        char symbol;
        int attr;
    } cases[]{
        {{.spd = 30}, 1, '*', TERM_L_UMBER},
        {{.spd = 20}, 1, '0', TERM_L_UMBER},
        {{.spd = -128}, 1, '8', TERM_RED},
        {{.lite = 10}, 5, '*', TERM_WHITE},
        {{.dig = -1, .cb = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20}}, 6, '*', TERM_L_UMBER},
        {{.blow = 20}, 7, '*', TERM_GREEN},
        {{.pchr = -9, .cb = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40}}, 19, '9', TERM_YELLOW},
    };
    for (const auto& [boni, y, symbol, attr] : cases) {
        csheet_boni[14] = boni;
        display_player(SHEET_GRID);
        // Source 14 in the block at column 40: 40 + 5 + 14 = 59.
        EXPECT_EQ(row(y).at(59), symbol) << y;
        EXPECT_EQ(colour(59, y), attr) << y;
    }
}

TEST_F(SheetGrid, HeadingsTellTheStateOfEachSource) {
    p_ptr->mode = 0x20;
    csheet_boni[0].cb[11] = 0x80;
    csheet_boni[1].cb[12] = 0x03;
    csheet_boni[2].cb[12] = 0x07;
    csheet_boni[1].symbol = csheet_boni[2].symbol = ')';
    display_player(SHEET_GRID);
    EXPECT_THAT(row(0), StartsWith("     abcdefghijklmnb     abc"));
    // Columns 5, 6 and 7 belong to sources 0, 1 and 2, and column 19 to source 14. Looking at row
    // 3 as well shows whether the state colours the dots below the heading too.
    EXPECT_THAT((std::array{colour(5, 0), colour(5, 3), colour(6, 0), colour(7, 0), colour(7, 3), colour(19, 0)}),
                ElementsAre(TERM_YELLOW, TERM_YELLOW, TERM_RED, TERM_L_DARK, TERM_L_DARK, TERM_ORANGE));
    // Sources 1 and 2 have the same symbol, but only source 1 shows it, in column 6. The place of
    // source 2, whose bit 0x04 is set, stays blank.
    EXPECT_THAT(row(20), StartsWith("      )  "));
}
