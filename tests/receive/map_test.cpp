/*
 * Checks the packets that draw the map, the level map and the message line, and those that place
 * the cursor or pause. Map rows arrive as single cells or as runs and are kept in panel_map_a and
 * panel_map_c as well as drawn, so an open menu can hide them until it closes. Level map rows go
 * straight to the open screen and are not kept. The other tests cover flush pauses, message
 * filtering, name highlighting and target information.
 */
#include "model/account.h"
#include "model/map.h"
#include "model/options.h"
#include "platform/clock.h"
#include "receive/receiving.h"

namespace {

// The 255 after the symbol announces a run, and the count follows the colour.
std::string run(char symbol, int count) { return packet(symbol, 255, TERM_GREEN, count); }

} // namespace

TEST_F(Receiving, AMapRowGoesBeneathTheMenuAndAsksForARedraw) {
    server.send(PKT_CHAR, 15, 2, TERM_RED, 'k');
    keys("C");
    const std::string menu = screen();
    // The runs and the single '>' add up to 12 + 0 + 3 + 1 + 1 + 63 = 80 cells. Symbol 0 leaves a
    // cell as it is, so the 'k' at column 15 shows through, and a run of length 0 draws nothing.
    trickle(PKT_LINE_INFO, i16{2}, raw{run(0, 12) + run('!', 0) + run('#', 3) + run(0, 1)}, '>', TERM_WHITE,
            raw{run(0, 63)});
    EXPECT_EQ(screen(), menu);

    keys("\e");
    EXPECT_EQ(row(2), "            ###k>");
    // The remembered map starts at column 13 and row 1 of the screen, so index [0][1] is column 13
    // of row 2.
    EXPECT_EQ(std::string({panel_map_c[0][1], panel_map_c[1][1], panel_map_c[2][1], panel_map_c[3][1]}), "##k>");
    EXPECT_EQ(panel_map_a[0][1], TERM_GREEN);
    EXPECT_EQ(server.received(), packet(PKT_REDRAW, 0));
}

TEST_F(Receiving, ALevelMapRowIsDrawnOnTheOpenScreenOnly) {
    keys("C");
    trickle(PKT_MINI_MAP, i16{5}, raw{run('~', 80)});
    EXPECT_EQ(row(5), std::string(80, '~'));
    EXPECT_EQ(last_line_info, 5);

    trickle(PKT_MINI_MAP_POS, i16{3}, i16{5}, TERM_BLUE, '~');
    EXPECT_EQ(std::tie(minimap_posx, minimap_posy, minimap_attr, minimap_char), std::tuple(3, 5, TERM_BLUE, '~'));

    keys("\e");
    EXPECT_EQ(row(5), "");
    EXPECT_EQ(panel_map_c[0][4], 0);
}

TEST_F(Receiving, OldServersAnnounceRunsByABitOfTheColour) {
    server_version = {4, 4, 3, 0, 0, 5};
    // Bit 0x40 of the colour announces the run and is not part of the colour shown. The '@'
    // without it is a single cell.
    trickle(PKT_LINE_INFO, i16{1}, '@', TERM_WHITE, '.', 0x40 | TERM_UMBER, 79);
    EXPECT_EQ(row(1), "@" + std::string(79, '.'));
    EXPECT_EQ(colour(79, 1), TERM_UMBER);
}

TEST_F(Receiving, OnlyARowThatOverrunsByMoreThanOneCellDropsWhatIsBuffered) {
    // 81 cells are one too many, which is tolerated, so the 'a' behind them is still drawn; row -1
    // itself shows nothing. The next row has 79 + 255 cells and loses the 'b', though its first 80
    // cells are drawn.
    server.send(PKT_LINE_INFO, i16{-1}, raw{run('.', 81)}, PKT_CHAR, 0, 3, TERM_WHITE, 'a');
    server.send(PKT_LINE_INFO, i16{1}, raw{run('.', 79) + run('#', 255)}, PKT_CHAR, 1, 3, TERM_WHITE, 'b');
    EXPECT_THAT(row(1), EndsWith("..#"));
    EXPECT_EQ(row(3), "a");
}

TEST_F(Receiving, TheCursorMarksThePlayerWhenWanted) {
    c_cfg.hilite_player = true;
    trickle(PKT_CHAR, 20, 7, TERM_WHITE, '@' | 0x80);
    // Neither a cell off the screen nor the sidebar drawing for PKT_HP may take the cursor away
    // from the player.
    server.send(PKT_CHAR, 200, 200, TERM_WHITE, 'x', PKT_HP, i16{1}, i16{1});
    EXPECT_THAT(row(7), EndsWith(" @"));
    EXPECT_EQ(std::tie(Term->scr.cx, Term->scr.cy, Term->scr.cv), std::tuple(20, 7, true));
}

TEST_F(Receiving, FlushesPauseAsTheOptionsSay) {
    const auto pauses = [&](bool thin, bool disabled) {
        c_cfg.thin_down_flush = thin;
        c_cfg.disable_flush = disabled;
        const int64_t before = timeGetTime();
        // Twelve flushes in one send cost 12 ms, or 10 when thinned down. disable_flush wins over
        // thin_down_flush.
        server.send_bytes(std::string(12, static_cast<char>(PKT_FLUSH)));
        return timeGetTime() - before;
    };
    EXPECT_EQ(pauses(false, false), 12);
    EXPECT_EQ(pauses(true, false), 10);
    EXPECT_EQ(pauses(true, true), 0);
}

TEST_F(Receiving, DropsAMessageWithAForbiddenByte) {
    trickle(PKT_MESSAGE, "\374\377yHello %s");
    // All three are dropped, yet each is read to its end, so the next one is still recognised. The
    // "%s" above must come out as plain text, not be used as a format.
    server.send(PKT_MESSAGE, "high \205", PKT_MESSAGE, "mark \373", PKT_MESSAGE, "tab\t");
    EXPECT_EQ(row(0), "Hello %s");
}

TEST_F(Receiving, HighlightsThePlayersNameInChat) {
    c_cfg.hilite_chat = c_cfg.hibeep_chat = true;
    nick = "Test";
    // It has 12 + 240 = 252 characters, and two colour codes would add four more. It is left
    // unmarked but still beeps.
    const std::string too_long = "[Ann] tester" + std::string(240, '!');
    // The first match of the character's name or nick is marked, whatever its case, and the colour
    // before it is restored, or \377w if there was none. The rows without an expected text are the
    // player's own messages and lines that do not count as chat from others; they stay unchanged
    // and silent.
    const struct {
        std::string message, shown;
        bool pages;
    } cases[]{
        {"[Ann] \377bhi TESTER!", "[Ann] \377bhi \377RTESTER\377b!", true},
        {"[Ann] a test, tester", "[Ann] a \377Rtest\377w, tester", true},
        {too_long, "", true},
        {"[\377Tester] hi"},
        {"[(P) Tester] hi"},
        {"\377g[Ann] hi tester"},
        {"The orc misses you. [Ann] tester"},
        {"12345678[Ann] (IRC) tester"},
    };
    for (const auto& [message, shown, pages] : cases) {
        const int beeps_before = beeps();
        server.send(PKT_MESSAGE, message);
        EXPECT_EQ(last_message(), shown.empty() ? message : shown);
        EXPECT_EQ(beeps() - beeps_before, pages) << message;
    }
}

TEST_F(Receiving, TargetInfoIsRecordedOnlyWhenWanted) {
    trickle(PKT_TARGET_INFO, 30, 9, "a rat");
    EXPECT_EQ(row(0), "a rat");
    EXPECT_EQ(last_message(), "");
    EXPECT_EQ(std::tie(Term->scr.cx, Term->scr.cy), std::tuple(30, 9));

    c_cfg.target_history = true;
    server.send(PKT_TARGET_INFO, 30, 9, "a bat");
    EXPECT_EQ(last_message(), "a bat");
}
