/*
 * Types the look, locate and map commands at a running game and compares the packets that reach
 * the server. Reading server.received() also empties it, so a second check sees just what was sent
 * since the first.
 */
#include "commands/map_viewer.h"
#include "model/map.h"
#include "support/rig.h"

namespace {

TEST_F(Playing, LookingPassesOnDirectionsUntilItIsLeft) {
    type("l4lxp8lp2q6");
    std::string expected;
    // In the typed keys, p sends 128 and adds 128 to the codes after it until it is pressed again:
    // 8 gives 136, l gives 133 (128 + 5), and after the second p, 2 is a plain 2.
    for (int code : {0, 4, 128, 136, 133, 128, 2}) expected += packet(PKT_LOOK, i16{code});
    EXPECT_EQ(server.received(), expected + packet(PKT_WALK, 6));
}

TEST_F(Playing, LocatingIsFramedByItsBeginAndEnd) {
    type("L4x9 ");
    EXPECT_EQ(server.received(), packet(PKT_LOCATE, 5, PKT_LOCATE, 4, PKT_LOCATE, 9, PKT_LOCATE, 0));
}

TEST_F(Playing, TheMapIsAskedForAgainAfterEachMove) {
    keys("M2lxy ");
    EXPECT_EQ(server.received(), packet(PKT_MAP, 0, PKT_MAP, 2, PKT_MAP, 4, PKT_MAP, 12, PKT_MAP, 0));
    EXPECT_FALSE(Term->scr.cu);
    last_line_info = 23;
    keys("x");
    EXPECT_TRUE(Term->scr.cu);

    minimap_posx = 20;
    keys("\e");
    EXPECT_EQ(minimap_posx, -1);

    start([] { cmd_map(MAP_OF_WILDERNESS); });
    keys("9\e");
    EXPECT_EQ(server.received(), packet(PKT_MAP, 1, PKT_MAP, 25));
}

} // namespace
