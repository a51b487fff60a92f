/*
 * Checks the drawing layer from the inside: text with colour escapes, clipping, saved screens, the
 * key queue and animated colours. The tests draw into the active terminal and read its cells back
 * with row, colour and screen, while main_screen gives the picture that lies beneath open menus.
 * Few of them depend on a refresh; those that do either ask for a key or install a text hook of
 * their own.
 */
#include "core/version.h"
#include "model/options.h"
#include "support/rig.h"
#include "term/flicker.h"
#include "term/keys.h"
#include "term/saved_screens.h"

#include <map>

TEST_F(Rig, ColourEscapesAreFollowedAndNotCounted) {
    // The limit counts shown characters, not escapes: "ab\377rcde" with limit 3 gives "abc". A
    // doubled \377 draws a brace that is not counted either, so limit 2 still reaches the b. An
    // unknown letter such as Z is drawn as text, and a lone \377 at the end vanishes.
    const std::tuple<const char*, int, const char*> cases[]{
        {"12345678\377rabc", 5, "12345"}, {"12345678\377rabc", -1, "12345678abc"},
        {"ab\377rcde", 3, "abc"},         {"a\377\377b", 2, "a{b"},
        {"a\377Zb", -1, "aZb"},           {"a\377", -1, "a"},
    };
    for (const auto& [text, limit, shown] : cases) {
        Term_clear();
        EXPECT_EQ(Term_putstr(0, 0, limit, TERM_WHITE, text), 0);
        EXPECT_EQ(row(0), shown);
    }
    Term_putstr(0, 1, -1, TERM_WHITE, "a\377rb\377Zc");
    // The Z takes cell 2, so the c is in cell 3. It is still red, because an unknown code leaves
    // the colour as it was.
    EXPECT_THAT((std::array{colour(0, 1), colour(1, 1), colour(3, 1)}), ElementsAre(TERM_WHITE, TERM_RED, TERM_RED));
}

TEST_F(Rig, DrawingStopsAtTheEdges) {
    EXPECT_EQ(Term_putstr(77, 0, -1, TERM_WHITE, "abcdef"), 3);
    // The a, b and c filled columns 77 to 79, so the cursor is past the edge and nothing more can
    // be added.
    EXPECT_EQ(Term_addch(TERM_WHITE, 'x'), -1);
    EXPECT_EQ(Term_putch(79, 1, TERM_WHITE, 'y'), 1);
    EXPECT_EQ(Term_draw(80, 0, TERM_WHITE, 'x'), -1);
    EXPECT_EQ(Term_draw(0, 0, TERM_WHITE, '\0'), -2);
    // The huge count has to be cut to columns 78 and 79, which leaves the a in column 77 standing.
    EXPECT_EQ(Term_erase(78, 0, INT_MAX), 0);
    EXPECT_EQ(Term_erase(0, -1), -1);
    EXPECT_EQ(row(0), std::string(77, ' ') + 'a');
    EXPECT_EQ(row(1), std::string(79, ' ') + 'y');
}

TEST_F(Rig, FourScreensAreSavedAndAFifthIsNot) {
    for (char level : {'1', '2', '3', '4', '5'}) {
        Term_putch(0, 0, TERM_WHITE, level);
        Term_save();
    }
    // The 5 never comes back: the first load already shows 4, and the fifth shows 1 once more.
    for (const char* shown : {"4", "3", "2", "1", "1"}) {
        Term_load();
        EXPECT_EQ(row(0), shown);
    }
    EXPECT_EQ(screen_icky, 0);
}

TEST_F(Rig, SavedScreensComeBackFromAnyDepthAndThroughAResize) {
    std::array<std::optional<SavedScreen>, 7> saved;
    for (int depth = 0; depth < 7; ++depth) {
        Term_putstr(0, 0, -1, TERM_WHITE, std::to_string(depth));
        // The constructor saves the screen and the destructor brings it back, here deeper than the
        // four levels of Term_save.
        saved[depth].emplace();
    }
    EXPECT_EQ(screen_depth(), 7);
    EXPECT_EQ(main_screen().at(0, 0).ch, '0');

    Term_clear();
    // Shows the newest saved picture again without closing it, so the depth is still 7 when the
    // loop below starts.
    Term_restore();
    EXPECT_EQ(row(0), "6");

    Term_resize(80, 46);
    // Closes the newest first, as nested menus would. Each picture was saved at 24 rows and must
    // come back at 46.
    for (int depth = 6; depth >= 0; --depth) {
        saved[depth].reset();
        EXPECT_EQ(row(0), std::to_string(depth));
        EXPECT_EQ(Term->scr.hgt, 46);
        EXPECT_EQ(screen_depth(), depth);
    }
}

TEST_F(Rig, DrawingBeneathAMenuShowsWhenItCloses) {
    {
        const SavedScreen menu;
        Term_putstr(0, 0, -1, TERM_WHITE, "menu");
        {
            const BeneathMenu outer;
            // Nested on purpose: closing the inner one must not disturb the outer one or the menu.
            const BeneathMenu inner;
            Term_putstr(0, 0, -1, TERM_WHITE, "map");
            EXPECT_EQ(main_screen().at(1, 0).ch, 'a');
        }
        EXPECT_EQ(row(0), "menu");
        EXPECT_EQ(main_screen().at(1, 0).ch, 'a');
    }
    EXPECT_EQ(row(0), "map");
}

TEST_F(Rig, TheMiniMapMirrorsOnlyTheMapEvenBeneathAMenu) {
    window_flag[6] = PW_MINIMAP;
    for (int y : {0, 5, 23}) Term_putstr(0, y, -1, TERM_WHITE, "sidebar      #.@");
    const SavedScreen menu;
    // Empties the visible screen, so that a mini-map copied from there instead of the main screen
    // would come out blank.
    Term_clear();

    Term_inkey(false, false);
    // Only row 5 arrives. The text in the 13 columns left of the map is blanked, and rows 0 and 23
    // lie outside the map.
    EXPECT_EQ(screen(6), "\n\n\n\n\n             #.@" + std::string(19, '\n'));
    EXPECT_EQ(Term, cav_term[0]);
}

TEST_F(Rig, KeysPushedInFrontAreReadFirstAndRecorded) {
    recording_macro = true;
    // Adding 0 turns the characters into int, so that all elements of the list have one type.
    for (int key : {0 + 'x', 0, 0 + 'y'}) Term_keypress(key);
    Term_key_push_buf("ab\0c"s);
    // With false as its second argument the call only looks; the a stays in the queue and is
    // recorded when the loop takes it.
    EXPECT_EQ(Term_inkey(false, false), 'a');
    while (Term_inkey(false, true)) {
    }
    // Both NULs were dropped on the way in. One left in the queue would read as "no key" and end
    // the loop early.
    EXPECT_EQ(recorded_macro, "abcxy");

    Term_key_push_buf(std::string(5000, 'k'));
    int taken = 0;
    while (Term_inkey(false, true)) taken++;
    EXPECT_EQ(taken, 5000);
    // Recording stops at 159 characters, 5 from before and 154 of these, while all 5000 keys are
    // still delivered.
    EXPECT_EQ(recorded_macro.size(), 159);
}

TEST_F(Rig, AnimatedColoursComeWithTheirChances) {
    constexpr int DRAWS = 14000;
    const struct {
        version_type server;
        uint8_t attr;
        std::map<int, double> chances;
    } cases[]{
        {{4, 5, 8}, 18, {{TERM_YELLOW, 1 / 7.}, {TERM_L_RED, 4 / 7.}, {TERM_RED, 2 / 7.}}},
        {{4, 5, 8}, 46, {{TERM_L_RED, 1 / 2.}, {TERM_RED, 1 / 8.}, {TERM_L_UMBER, 3 / 8.}}},
        {{4, 5, 8}, 52, {{TERM_BLUE, 3 / 7.}, {TERM_YELLOW, 4 / 15.}, {TERM_ORANGE, 1 / 15.}}},
        {{4, 5, 8}, 0x45, {{TERM_GREEN, 5 / 7.}, {TERM_WHITE, 1 / 7.}, {TERM_L_DARK, 1 / 7.}}},
        {{4, 5, 8}, 0x85, {{TERM_GREEN, 1 / 2.}, {TERM_YELLOW, 1 / 6.}}},
        {{4, 5, 8}, 60, {{60, 1}}},
        {{4, 5, 1, 1}, 0x25, {{TERM_GREEN, 5 / 7.}, {TERM_WHITE, 1 / 7.}}},
        {{4, 5, 1, 1}, 0x45, {{TERM_GREEN, 1 / 2.}, {TERM_L_RED, 1 / 6.}}},
        {{4, 5, 1, 1}, 0x85, {{TERM_GREEN, 1 / 2.}, {TERM_L_RED, 1 / 6.}}},
    };
    for (const auto& [version, attr, chances] : cases) {
        server_version = version;
        std::map<int, double> seen;
        for (int i = 0; i < DRAWS; i++) seen[flick_colour(attr)] += 1.0 / DRAWS;
        // At 14000 draws a chance of 1/2 has a standard deviation of about 0.004, so 0.015 leaves
        // over three of them. Only the listed colours are checked, and some rows do not add up to
        // 1.
        for (const auto& [shown, chance] : chances) EXPECT_NEAR(seen[shown], chance, 0.015) << +attr << " as " << shown;
    }
}

TEST_F(Rig, TheFlickerPassReachesSubWindowsOnlyWithItsOption) {
    // Static, because the hook below captures nothing and could not reach a local variable.
    static std::string drawn;
    for (int window : {0, 3}) {
        const ActiveTerm active(cav_term[window]);
        Term_putstr(0, 0, -1, TERM_WHITE, "plain\377m" + std::to_string(window));
        Term->text_hook = [](int, int, uint8_t, std::string_view text) { return drawn += text, 0; };
    }
    flicker();
    c_cfg.recall_flicker = false;
    flicker();
    // The first pass draws the animated digit of both windows, "03", and the second only that of
    // the main window, "0". The word "plain" is not drawn again.
    EXPECT_EQ(drawn, "030");
}
