/*
 * Opens the house menu afresh for each case, types one action and checks both the order sent and
 * that the map is back untouched.
 */
#include "model/items.h"
#include "support/rig.h"

namespace {

using HouseMenu = Playing;

std::string order(std::string_view text) { return packet(PKT_ADMIN_HOUSE, i16{6}, text); }

TEST_F(HouseMenu, OneActionIsSentAndClosesIt) {
    give(11, TV_POTION, "a Blue Potion");
    // The answers to "3" become one byte before the price: only the first y gives 9, the other
    // five 0x76. Item l is slot 11, hence "P11".
    const std::pair<std::string_view, std::string> cases[] = {
        {"1n\030x1y", packet(PKT_PURCHASE, i16{6}, i16{0})},
        {"21Ann\r", order("O1Ann")},
        {"21\e", ""},
        {"22", order("O2")},
        {"3ynnnnn20\r", order("M\01120")},
        {"3nyyyyy\r", order("M\1661")},
        {"3nnnnnn\r", order("M")},
        {"4y", order("K")},
        {"4n", ""},
        {"5", order("S")},
        {"6l", order("P11")},
        {"6\e", ""},
    };
    const std::string map = screen();
    for (const auto& [typed, sent] : cases) {
        keys("h6");
        type(typed);
        EXPECT_EQ(server.received(), sent) << typed;
        EXPECT_EQ(screen(), map) << typed;
    }
    EXPECT_EQ(last_message(), "You need a potion to extract the colour from!");
}

} // namespace
