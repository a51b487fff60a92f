/*
 * Turns the pages of the character sheet and writes dumps and chat from it.
 */
#include "model/player.h"
#include "support/rig.h"

namespace {

using SheetScreen = Playing;

TEST_F(SheetScreen, TurnsItsPagesInTheSubWindowsTooAndRemembersThem) {
    window_flag[3] = PW_CHARACTER;
    p_ptr->history[0] = "Born in a barrel.";
    keys("C");
    const std::string abilities = screen();
    // Closing and reopening between the pages shows that the page is remembered.
    keys("hqC");
    EXPECT_THAT(screen(), HasSubstr("Born in a barrel."));
    EXPECT_THAT(screen(3), HasSubstr("Born in a barrel."));
    keys("H");
    EXPECT_THAT(screen(), HasSubstr("RgHP"));
    keys("h");
    EXPECT_EQ(screen(), abilities);
}

TEST_F(SheetScreen, OffersADumpAndTheChat) {
    // A name that begins with a blank makes no file.
    keys("Cf blank\r:hi\rF");
    EXPECT_EQ(row(0), "Filename(you can post it to README.md): Tester.txt");
    keys("\r");
    EXPECT_TRUE(file_text("user/Tester.txt"));
    EXPECT_FALSE(file_text("user/ blank"));
    EXPECT_EQ(server.received(), packet(PKT_MESSAGE, "hi"));
}

TEST_F(SheetScreen, ANameFromTheServerDoesNotLeadTheOfferedDumpElsewhere) {
    server.send(PKT_CHAR_INFO, i16{0}, i16{0}, i16{0}, i16{0}, i16{0}, "../../up");
    keys("Cf\r");
    // Each slash becomes '_', so "../../up" stays one file name inside the user folder.
    EXPECT_TRUE(file_text("user/.._.._up.txt"));
    EXPECT_FALSE(file_text("../up.txt"));
}

} // namespace
