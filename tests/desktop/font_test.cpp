/*
 * Loads font files, parses their names and steps the windows through the font sets. Shipped fonts
 * come from FONT_DIR until only_font switches to a directory that holds a single test file.
 * picture turns a glyph into rows of # and ., parted by spaces, so that shapes can be compared as
 * text.
 */
#include "desktop/font.h"

#include "desktop/font_sets.h"
#include "desktop/term_data.h"
#include "platform/files.h"
#include "support/rig.h"
#include "term/window_hooks.h"

namespace {

class Fonts : public Rig {
protected:
    Fonts() { CAVRUND_DIR_XTRA_FONT = FONT_DIR; }

    /// From now on the font directory holds only this file.
    void only_font(std::string_view name, std::string_view content) {
        put_file("user/"s.append(name), content);
        CAVRUND_DIR_XTRA_FONT = library_file("user");
    }

    static std::string picture(const Font& font, char ch) {
        std::string rows;
        for (int i = 0; i < font.cell.wid * font.cell.hgt; i++) {
            if (i && i % font.cell.wid == 0) rows += ' ';
            rows += font.glyph(ch)[i] ? '#' : '.';
        }
        return rows;
    }
};

TEST_F(Fonts, ANameGivesTheFaceAndWhatItCanOfTheSize) {
    // Digits before an X give the width and digits at the end of the name give the height: 10X14X
    // has no height, as an X follows the 14, and BOX7 has no width. Directories and what follows
    // the first dot are dropped, letters become upper case and 15 characters are kept.
    const std::tuple<const char*, const char*, Size> names[] = {
        {"8x13.fon", "8X13", {8, 13}},
        {"C:\\fonts\\10X14X.FON", "10X14X", {10, 0}},
        {"/else/where/box7.old.fon", "BOX7", {0, 7}},
        {"a_very_long_font_name.fon", "A_VERY_LONG_FON", {0, 0}},
    };
    for (auto [name, face, cell] : names) {
        EXPECT_EQ(parse_font_name(name).face, face);
        EXPECT_EQ(parse_font_name(name).cell, cell) << name;
    }
}

TEST_F(Fonts, TheShippedOnesHoldLatin1AndASolidBlock) {
    const std::pair<const char*, Size> shipped[] = {{"5X8", {5, 8}},     {"6X10", {6, 10}},    {"8X13", {8, 13}},
                                                    {"9X15", {9, 15}},   {"10X14X", {10, 14}}, {"12X18X", {12, 18}},
                                                    {"16X24X", {16, 24}}};
    for (auto [name, cell] : shipped) {
        SCOPED_TRACE(name);
        auto font = load_font(name);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->cell, cell);
        EXPECT_THAT(picture(*font, ' '), Not(HasSubstr("#")));
        EXPECT_THAT(picture(*font, 127), Not(HasSubstr(".")));
        // The unary plus prints the character as a number if the check fails.
        for (char ch : "!~\xA1\xE9\xFF"s) EXPECT_THAT(picture(*font, ch), HasSubstr("#")) << +ch;
    }
}

TEST_F(Fonts, GlyphsComeThroughTheFileUnchanged) {
    EXPECT_EQ(picture(*load_font("5X8"), 'L'), "..... #.... #.... #.... #.... #.... ####. .....");
    EXPECT_EQ(picture(*load_font("5X8"), 31), "..... ..... ..... ..#.. ..... ..... ..... .....");
    EXPECT_THAT(picture(*load_font("10X14X"), 'L'), HasSubstr("##........ ########.. ########.. .........."));
}

TEST_F(Fonts, APlayersOwnIsFoundInAnyCaseAndMeasured) {
    only_font("Mine.fon", *read_file(FONT_DIR "/6X10.FON"));
    auto font = load_font("/else/where/mine.fon");
    ASSERT_TRUE(font);
    // Nothing in the name MINE tells the size, so 6 by 10 comes from the file's contents.
    EXPECT_EQ(font->cell, (Size{6, 10}));
    EXPECT_EQ(load_font("MINE.FON"), font);
}

TEST_F(Fonts, AFileThatIsNoFontEndsTheProgram) {
    only_font("BAD.FON", "MZ and nothing more");
    start([] { load_font("BAD.FON"); });
    EXPECT_EQ(quit_reason(), "Font file corrupted:\n" + library_file("user/BAD.FON"));
}

TEST_F(Fonts, TheSetsFollowEachOtherInACircle) {
    change_font(0);
    for (auto [main, last] : {std::pair{"/10X14X.FON", "/6X10.FON"},
                              {"/12X18X.FON", "/8X13.FON"},
                              {"/16X24X.FON", "/9X15.FON"},
                              {"/8X13.FON", "/5X8.FON"}}) {
        // Starting from set 0, the fourth step closes the circle, so the sets are 0 to 3.
        change_font(NEXT_FONT_SET);
        EXPECT_THAT(get_font_name(0), EndsWith(main));
        EXPECT_THAT(get_font_name(7), EndsWith(last));
    }
}

TEST_F(Fonts, AMissingFontOrAnUnknownSetChangesNothing) {
    // 9X15 is the main font of no set, so there is no next set to go to, and 4 lies past the last
    // one.
    term_force_font(main_window(), "9X15.FON");
    EXPECT_FALSE(term_force_font(main_window(), "7X7.FON"));
    change_font(NEXT_FONT_SET);
    change_font(4);
    EXPECT_THAT(get_font_name(0), EndsWith("/9X15.FON"));
}

} // namespace
