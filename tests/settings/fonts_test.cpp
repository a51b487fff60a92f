/*
 * Steps, names and hides window fonts with the real windowing replaced by two arrays. The hooks
 * installed by the fixture read and write those arrays, so a test can look up directly what the
 * screen chose for a window. The font files are empty because their names alone decide which are
 * offered and in what order.
 */
#include "settings/fonts.h"

#include "support/rig.h"
#include "term/window_hooks.h"

#include <filesystem>

namespace {

std::array<std::string, TERM_COUNT> fonts;
std::array<bool, TERM_COUNT> hidden;

struct FontScreen : Playing {
    FontScreen() {
        // Neither the folder nor the lower case matches the files that the tests create, yet this
        // has to be recognised as 8X13.FON.
        fonts.fill("/some/where/8x13.fon");
        window_hooks.get_font_name = [](int window) { return fonts[window]; };
        window_hooks.set_font_name = [](int window, std::string_view name) { fonts[window] = name; };
        window_hooks.term_get_visibility = [](int window) { return !hidden[window]; };
        window_hooks.term_toggle_visibility = [](int window) { hidden[window] = !hidden[window]; };
    }

    void open_with(std::initializer_list<std::string> files) {
        for (const std::string& file : files) put_file("xtra/font/" + file, "");
        start(do_cmd_options_fonts);
    }
};

TEST_F(FontScreen, PlusAndMinusStepThroughTheNormalFontsBySize) {
    open_with({"10X20.FON", "gfx.fon", "8X13.FON", "9X15.txt", "5X8.FON"});

    // Starting from 8x13, the first plus reaches 10X20 and the second stays there, since the list
    // does not wrap. As plain text 10X20 would sort before 5X8. Files beginning with g or ending
    // in .txt are left out.
    type("2++");
    EXPECT_EQ(row(4), " Msg/Chat           10X20.FON");
    type("-");
    EXPECT_EQ(fonts[1], "8X13.FON");
    type("--");
    EXPECT_EQ(fonts[1], "5X8.FON");
    EXPECT_EQ(fonts[0], "/some/where/8x13.fon");
}

TEST_F(FontScreen, AMiniMapStepsThroughAllFontsInNameOrder) {
    window_flag[1] = PW_MINIMAP;
    open_with({"gtiles.fon", "g3.fon", "8X13.FON", "Gbig.fon", "g1.fon", "5X8.FON", "gsmall.fon", "g2.fon"});

    std::vector<std::string> stepped_to;
    // Steps until a plus changes nothing, which marks the end of the list. Upper and lower case
    // sort alike, so Gbig comes between g3 and gsmall.
    for (type("2+"); stepped_to.empty() || stepped_to.back() != fonts[1]; type("+")) stepped_to.push_back(fonts[1]);
    EXPECT_THAT(stepped_to, ElementsAre("g1.fon", "g2.fon", "g3.fon", "Gbig.fon", "gsmall.fon", "gtiles.fon"));

    // The next window down has no map, so it uses the normal fonts, and 8X13 is already the
    // largest of those.
    type("2+");
    EXPECT_EQ(fonts[2], "/some/where/8x13.fon");
}

TEST_F(FontScreen, AFontCanBeNamed) {
    open_with({"8X13.FON"});
    // 8 moves up from the first window to the last. After the new name, one prompt is confirmed
    // unchanged and another is left with Escape, and both keep 6X10.FON.
    type("8\r6X10.FON\r\r\r\rother\e");
    EXPECT_EQ(fonts[7], "6X10.FON");
    EXPECT_EQ(row(20), "");
}

TEST_F(FontScreen, OnlySubWindowsCanBeHidden) {
    open_with({"8X13.FON"});
    // The first v falls on the main window and does nothing; the second hides the window below it.
    type("v2v");
    EXPECT_THAT(hidden, ElementsAre(false, true, false, false, false, false, false, false));
    EXPECT_EQ(colour(20, 4), TERM_L_DARK);
    EXPECT_THAT(row(15), HasSubstr("require a restart"));
}

TEST_F(FontScreen, WithoutNormalFontsItDoesNotOpen) {
    open_with({"Gfx.fon"});
    EXPECT_THAT(last_message(), StartsWith("No .fon font files found in directory ("));

    std::filesystem::remove_all(library_file("xtra/font"));
    // No file is listed here, because creating one would bring the removed folder back.
    open_with({});
    EXPECT_THAT(last_message(), StartsWith("Couldn't open fonts directory ("));
    EXPECT_FALSE(waiting());
}

} // namespace
