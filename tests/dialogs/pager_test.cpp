/*
 * Checks the viewer for long texts, which come from the server line by line. The pager asks for
 * the line it wants at the top, and the test plays the server, giving a total and one line. As
 * moving sends a new request, most tests read the position from what the server received. Others
 * cover listings stacked on each other and the message of the day, which is shown without asking
 * the server.
 */
#include "dialogs/pager.h"

#include "model/listing.h"
#include "model/server.h"
#include "support/rig.h"

namespace {

class Pager : public Playing {
protected:
    Pager() {
        start([] { peruse_file(SPECIAL_LINE_HELP); });
    }

    static std::string request(int line) { return packet(PKT_SPECIAL_LINE, 6, i32{line}); }

    void send_first_line(int total) { server.send(PKT_SPECIAL_LINE, i32{total}, i32{0}, TERM_WHITE, "First line"); }
};

TEST_F(Pager, AsksAgainWhenTheFirstLinesArriveAndSaysGoodbye) {
    EXPECT_EQ(server.received(), request(0));
    EXPECT_EQ(row(23), "[Press Return, Space, -, b, or ESC to exit.] (1-0/0)");

    send_first_line(50);
    EXPECT_EQ(server.received(), request(0));
    EXPECT_THAT(row(23), EndsWith("(1-20/50)"));
    EXPECT_EQ(colour(0, 23), TERM_L_WHITE);
    keys("G");
    EXPECT_THAT(row(23), EndsWith("(31-50/50)"));
    EXPECT_EQ(colour(0, 23), TERM_ORANGE);

    keys("\e");
    EXPECT_EQ(server.received(), request(30) + packet(PKT_SPECIAL_LINE, 0, i32{0}));
    EXPECT_THAT(screen(), Not(HasSubstr("First line")));
}

TEST_F(Pager, StopsAtEitherEndBeforeItWrapsAround) {
    send_first_line(50);
    server.received();
    // With 50 lines the last top line is 30. Space goes from 0 to 20, stops at 30 instead of 40,
    // and then wraps to 0; going back stops at 0 before it wraps to 30. "#31" is past the end and
    // gives 0. A cancelled number or an unknown key asks for the same line again.
    const std::pair<std::string_view, int> steps[] = {
        {" ", 20}, {" ", 30},   {" ", 0},  {"k", 30}, {"j", 0},     {"#5\r", 5}, {"\r", 6}, {"-", 0},
        {"-", 30}, {"#\e", 30}, {"b", 10}, {"b", 0},  {"#31\r", 0}, {"b", 30},   {"x", 30}, {"g", 0},
    };
    for (const auto& [typed, line] : steps) {
        keys(typed);
        EXPECT_EQ(server.received(), request(line)) << typed;
    }
}

TEST_F(Pager, AShortOrEndlessListingDoesNoHarm) {
    send_first_line(5);
    server.received();
    // Five lines less a page would be -15, so the top stays at 0.
    keys("G");
    EXPECT_EQ(server.received(), request(0));

    send_first_line(2147483647);
    keys("G ");
    // The largest total less 20 is 2147483627; from there Space wraps to 0. A negative total
    // counts as 0.
    EXPECT_EQ(server.received(), request(2147483627) + request(0));

    send_first_line(-5);
    EXPECT_THAT(row(23), EndsWith("(1-0/0)"));
    keys("G");
    EXPECT_EQ(server.received(), request(0));
}

TEST_F(Playing, ListingsOpenedOverEachOtherCloseOneByOneAndHoldRequestsBack) {
    std::vector<std::string> beneath;
    for (int depth = 0; depth < 6; ++depth) {
        beneath.push_back(screen());
        server.send(PKT_SPECIAL_OTHER);
        server.send(PKT_SPECIAL_LINE, i32{1}, i32{0}, TERM_WHITE, "Listing " + std::to_string(depth));
    }
    server.send(PKT_DIRECTION);

    // Stops with one listing left: the direction request held back so far appears when that one
    // closes, and covers row 0.
    for (; beneath.size() > 1; beneath.pop_back()) {
        keys("\e");
        EXPECT_EQ(screen(), beneath.back());
    }
    keys("\e");
    EXPECT_THAT(row(0), StartsWith("Direction"));
    keys("\e");
    EXPECT_EQ(screen(), beneath.back());
}

// Each line takes 120 bytes. Its text ends at the zero byte, so "left over" is not shown, and the
// last line may be shorter.
TEST_F(Playing, TheMessageOfTheDayHasLinesOfFixedLength) {
    ::Setup.motd = "\377rWelcome\0left over"s;
    ::Setup.motd.resize(120);
    ::Setup.motd += "A short last line";
    start([] { show_motd(); });
    EXPECT_EQ(row(0), "Welcome");
    EXPECT_EQ(colour(0, 0), TERM_RED);
    EXPECT_EQ(row(1), "A short last line");
    keys("x");
    EXPECT_FALSE(waiting());
}

} // namespace
