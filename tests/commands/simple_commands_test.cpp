/*
 * Runs single-key commands through their prompts and checks what is sent or shown in the top row.
 */
#include "model/options.h"
#include "support/rig.h"

namespace {

TEST_F(Playing, GoldIsDroppedOnlyWhenThereIsAnAmount) {
    // Escape and 0 send nothing; 1k5 is 1000 plus five tenths of 1000, so 1500, and a stands for
    // 1000000000.
    keys("$\e$0\r$1k5\r$a");
    EXPECT_EQ(server.received(), packet(PKT_DROP_GOLD, i32{1500}, PKT_DROP_GOLD, i32{1000000000}));
}

TEST_F(Playing, SuicideNeedsTwoAnswersAndTheSecondCannotBeTypedAhead) {
    type("QnQy!");
    // The @ arrives together with y and is thrown away, so the second question is still open and
    // nothing has been sent.
    keys("Qy@");
    EXPECT_EQ(server.received(), "");
    EXPECT_EQ(row(0), "Please verify SUICIDE by typing the '@' sign:");
    keys("@");
    EXPECT_THAT(server.received(), StartsWith(packet(PKT_SUICIDE)));
}

TEST_F(Playing, APrefLineIsAppliedAndTheOptionsAreSentInAnyCase) {
    c_cfg.exp_bar = false;
    // Leaving the prompt without a line still sends the options, which gives a packet to compare
    // with.
    keys("\"\e");
    const std::string before = server.received();
    EXPECT_THAT(before, StartsWith(packet(PKT_OPTIONS)));
    keys("\"Y:exp_bar\r");
    EXPECT_TRUE(c_cfg.exp_bar);
    EXPECT_THAT(server.received(), testing::AllOf(StartsWith(packet(PKT_OPTIONS)), Not(before)));
}

TEST_F(Playing, TheLivingHaveNoGhostPowers) {
    keys("U");
    EXPECT_EQ(row(0), "You are not undead.");
}

} // namespace
