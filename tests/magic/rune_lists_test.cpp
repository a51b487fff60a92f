/*
 * Pins down the menu text for rune imperatives and forms, column by column, against a player with
 * fixed skills, stats and mana. Each test alters p_ptr and then asks for the lines again, so the
 * lists must follow the player's current state. The second character of a line is its colour, and
 * two tests compare just those letters.
 */
#include "magic/rune_lists.h"

#include "model/player.h"
#include "support/rig.h"

namespace {

constexpr uint16_t light = 0x01, chaos = 0x10, moderate = 0x0800, enhanced = 0x8000;

class RuneLists : public testing::Test {
protected:
    RuneLists() {
        // These are the skills behind light and chaos. A value of 30000 counts as skill 30.
        p_ptr->s_info[96].value = p_ptr->s_info[100].value = 30000;
        p_ptr->stat_ind[A_INT] = p_ptr->stat_ind[A_DEX] = 20;
        p_ptr->csp = p_ptr->msp = 100;
    }

    static std::string colours(FormListFor purpose = FormListFor::casting) {
        std::string letters;
        // The letter sits right behind the \377 marker, so seven forms give seven letters in list
        // order.
        for (const std::string& line : form_lines(light, moderate, purpose)) letters += line[1];
        return letters;
    }
};

TEST_F(RuneLists, ImperativesShowTheirModifiers) {
    p_ptr->s_info[96].value = 10000;
    const auto lines = imperative_lines(light);
    EXPECT_EQ(lines[0], "\377Ga) minimized      0  60% -10%    60%     -1      80%   100%");
    EXPECT_EQ(lines[3], "\377Gd) moderate       5 100%  +0%   100%     +0     100%   100%");
    EXPECT_EQ(lines[5], "\377Gf) brief          8  90%  -5%    80%     +0      60%    50%");
    EXPECT_EQ(lines[6], "\377Dg) maximized     10 140% +10%   140%     +1     130%   100%");
}

TEST_F(RuneLists, FormsShowWhatTheSpellWouldDo) {
    EXPECT_THAT(
        form_lines(light, moderate, FormListFor::casting),
        ElementsAre("\377Ga) bolt       25    9   4% dam 18d15", "\377Gb) cloud      21   19   4% dam 44 rad 1 dur 10",
                    "\377Gc) ball       16   20   4% dam 263 rad 2",
                    "\377Gd) sign       11   16   8% call light dam 38 rad 2",
                    "\377Ge) glyph       6   26  23% dam 207 rad 1", "\377Gf) wave        1   46  38% dam 155 dur 8",
                    "\377Dg) sigil      -4   36  53% rune resist"));

    const auto lines = form_lines(light, enhanced, FormListFor::casting);
    EXPECT_THAT(lines[0], EndsWith("% dam 18d15 beam"));
    EXPECT_THAT(lines[1], EndsWith("% dam 66 rad 1 dur 20"));
    EXPECT_THAT(lines[3], EndsWith("% starlite dam 4d6"));
}

TEST_F(RuneLists, TheColourShowsTheGravestObstacle) {
    p_ptr->stun = 1;
    EXPECT_EQ(colours(), "yyyyyyD");
    // 19 mana still pays for the cloud at 19 but not for the ball at 20, and the shortage turns y
    // into o. The sigil's level of -4 outranks both and keeps its D.
    p_ptr->csp = 19;
    EXPECT_EQ(colours(), "yyoyooD");

    p_ptr->s_info[96].value = 50000;
    p_ptr->anti_magic = true;
    EXPECT_EQ(colours(), "rrrrrro");
}

TEST_F(RuneLists, AMacrosListGoesByMaximumManaAndNamesOneSignApart) {
    p_ptr->csp = 0;
    // Judged by csp every form would be out of reach. A maximum of 20 just covers the ball at 20
    // and leaves out the glyph at 26 and the wave at 46.
    p_ptr->msp = 20;
    EXPECT_EQ(colours(FormListFor::macro), "GGGGooD");
    EXPECT_THAT(form_lines(chaos, enhanced, FormListFor::macro)[3], HasSubstr("% chaos brand dur "));
    EXPECT_THAT(form_lines(chaos, enhanced, FormListFor::casting)[3], HasSubstr("% chaotic brand dur "));
}

} // namespace
