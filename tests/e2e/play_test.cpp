#include "e2e/installed.h"

#include "core/text.h"

#include <csignal>

namespace {

constexpr auto LOG_QUESTION = "Save chat log/all messages?";

class Play : public Installed {
protected:
    void join_as_tester() {
        run_past_sound_hint({"-lAda", "secret", "-NTester", "-m", start_server()});
        // Declining keeps the window at 24 rows, on which the sizes in later tests depend.
        answer("double the height", "n");
        see("@");
    }

    /// Counted in characters from the corner of the window, 81 to a row.
    size_t hero() const { return text().find('@'); }
};

TEST_F(Play, ANewPlayerCreatesACharacterWalksDrinksAndLeaves) {
    // Started without using the address it returns: the player finds this server through the list
    // instead.
    start_server();
    ask_server_for_list();
    run_past_sound_hint({});
    answer("Stand-in server", "a");
    answer("Name        :", "Ada\rsecret\r");
    answer("Create a new character", "N");
    answer("New name:", "Marigold\r");
    answer("double the height", "n");
    answer("Choose a sex", "f");
    see("Warriors trust in steel.");
    answer("Choose a class", "a");
    answer("Choose a race", "a");
    answer("Choose body", "n");
    answer("Distribute your attribute points", "\033");
    answer("Choose a mode", "n");
    answer("Hit any key", " ");
    answer("Welcome to Quellor", " ");
    see("@");
    see("3 Potions of Healing", "Inventory");
    see("Greetings from a script", "Msg/Chat");

    // In one burst, so that a lost key shows.
    size_t start = hero();
    for (auto key : {"Right", "Right", "Up", "Right", "KP_Left", "Right"}) desktop.press({key});
    desktop.type("qb");
    see("You feel much better.", "Msg/Chat");
    see("2 Potions of Healing", "Inventory");
    // Four steps right and one left give 3, and one step up takes off a row of 80 characters and
    // its line break, 81.
    await("the hero to arrive", [&] { return hero() == start + 3 - 81; });

    desktop.press({"Control_L", "x"});
    answer(LOG_QUESTION, "n");
    EXPECT_EQ(client->exit_code(), 0) << client->output();
}

TEST_F(Play, APlayerShopsCastsAndStandsInTheRain) {
    join_as_tester();
    desktop.type("777448");
    answer("Exit store", "sf");
    answer("Accept 60 gold?", "y");
    see("You sold a Wand of Sparks", "Msg/Chat");

    // The last primer shortens the stock, and the news of that must not open the store again.
    desktop.type("pe\033");
    see("2 Primers of Magic", "Inventory");
    answer("@", "m@11\r@\r6");
    see("Cast a spell: book 3", "Msg/Chat");
    desktop.type("m@12\raeda6");
    see("Draw a rune: book 17, spell 2049", "Msg/Chat");

    desktop.type("rc");
    see("You find yourself in the market", "Msg/Chat");
    // Rain is drawn with this character, so the map must be free of it here for the last check to
    // mean anything.
    EXPECT_THAT(text(), Not(HasSubstr("|")));
    desktop.type("333.6");
    see("It always rains by the pond.", "Msg/Chat");
    see("|");
}

TEST_F(Play, TheShippedLoreCanBeRead) {
    join_as_tester();
    desktop.type("~7soot\r");
    answer("It sleeps in cold chimneys", " ");
    answer("Speed: Fast +5.", "\033\0336dry\r");
    answer("Rain falls to either side", " ");
    see("Flags: CHR RES_WATER RES_COLD");
}

TEST_F(Play, ACharacterWhoTakesItsOwnLifeSeesItsTombstoneAndALastLook) {
    join_as_tester();
    // The command is confirmed twice, with y and then with the '@' sign.
    answer("@", "Q");
    answer("commit suicide?", "y");
    answer("typing the '@' sign", "@");
    answer("Committed suicide ...Press '0' key to proceed", "0");
    see("Level: 12");
    EXPECT_THAT(text(), HasSubstr("|")); // either picture is drawn around the epitaph

    answer("any other key to proceed", "x");
    answer("Your tracks", "2");
    answer("3 Potions of Healing", "\033\033");
    // The end comes with a reason, so it is shown as an error and the status is 255, although the
    // player chose it.
    see("Committed suicide", "Error");
    dismiss("Error");
    answer(LOG_QUESTION, "n");
    EXPECT_EQ(client->exit_code(), 255);
}

TEST_F(Play, TheMainWindowSnapsToTheBigMapAndBack) {
    join_as_tester();
    // Cells are 8 by 13 pixels with 4 for the border, so this asks for 25 rows, one more than the
    // small map needs. The window snaps to 46 rows, 46 * 13 + 4 = 602, and stays 80 columns wide,
    // 644, despite the 500 asked for.
    desktop.resize(MAIN, 500, 25 * 13 + 4);
    await("46 rows", [&] { return desktop.area(MAIN) == Area{0, 0, 644, 602}; });
    see("::::::::::::::::::::"); // the fields in the south

    // The default sub-windows still fit beside it, one below the other.
    constexpr int title_bar = 30;
    int bottom = 0;
    for (auto title : {"Msg/Chat", "Inventory", "Equipment"}) {
        Area area = desktop.area(title);
        EXPECT_TRUE(area.x >= 644 && area.x + area.wid <= 1366 && area.y >= bottom) << title;
        // The next window has to start below this one, title bar included; the screen measures
        // 1366 by 768.
        bottom = area.y + title_bar + area.hgt;
    }
    EXPECT_LE(bottom, 768);

    desktop.resize(MAIN, 644, 200);
    await("24 rows", [&] { return desktop.area(MAIN) == Area{0, 0, 644, 316}; });
    see("@");
}

TEST_F(Play, ASubWindowFollowsItsSizeAndComesBackWithTheMainWindow) {
    join_as_tester();
    desktop.resize("Inventory", 100, 30);
    // Wait until the line is gone, or the check after enlarging could be met by the old picture.
    await("the list to be cut", [&] { return !contains(text("Inventory"), "Healing"); });
    desktop.resize("Inventory", 400, 100);
    see("3 Potions of Healing", "Inventory");

    desktop.minimise(MAIN);
    await("the inventory to hide", [&] { return !desktop.shows("Inventory"); });
    desktop.restore();
    see("3 Potions of Healing", "Inventory");
    see("@");
    EXPECT_FALSE(desktop.shows("Character"));
}

TEST_F(Play, AnotherFontSetResizesTheWindowsAndIsRemembered) {
    join_as_tester();
    answer("@", "=");
    answer("Cycle all font sizes", "cc\033");
    // 80 * 12 + 4 = 964 and 24 * 18 + 4 = 436: the rows and columns stay, and the window grows
    // with the cells.
    await("12x18 cells", [&] { return desktop.area(MAIN) == Area{0, 0, 964, 436}; });
    see("a Brass Lantern", "Equipment"); // which now has the default font

    // text cannot read the main window in this font, so the log question is not waited for; the
    // second close answers it.
    desktop.close(MAIN);
    desktop.close(MAIN);
    EXPECT_EQ(client->exit_code(), 0);
    EXPECT_EQ(setting("Main window", "Font"), "lib/xtra/font/12X18X.FON");
    EXPECT_EQ(setting("Main window", "Rows"), "24");
}

TEST_F(Play, ClosingAgainAtTheLogQuestionEndsTheProgramAndStillSaves) {
    join_as_tester();
    desktop.move("Equipment", 700, 600);
    desktop.close(MAIN);
    see(LOG_QUESTION);
    // Closing at the question counts as leaving normally: the status is 0 and the moved window is
    // still saved.
    desktop.close(MAIN);
    EXPECT_EQ(client->exit_code(), 0);
    EXPECT_EQ(setting("Term-5 window", "PositionY"), "600");
}

TEST_F(Play, ASignalWaitsForNeitherTheErrorBoxNorTheLogQuestion) {
    join_as_tester();
    desktop.move("Equipment", 700, 600);
    // Destroys the server's Process, which cuts the connection.
    server.reset();
    see("Server closed the connection", "Error");
    // Sent while the error box is still open. Nobody closes it or answers a question, yet the
    // program must end and save the window's position.
    client->send_signal(SIGTERM);
    EXPECT_EQ(client->exit_code(), 255);
    EXPECT_EQ(setting("Term-5 window", "PositionY"), "600");
}

TEST_F(Play, ALostServerIsAFailure) {
    join_as_tester();
    server.reset();
    dismiss("Error");
    // The log is offered even after a lost connection, and declining it does not turn the failure
    // into a success.
    answer(LOG_QUESTION, "n");
    EXPECT_EQ(client->exit_code(), 255);
}

} // namespace
