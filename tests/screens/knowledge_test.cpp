/*
 * Checks the requests that the knowledge menu sends for its listings, and that the menu outlives
 * them.
 */
#include "screens/knowledge.h"

#include "core/version.h"
#include "support/rig.h"

namespace {

using Knowledge = Playing;

std::string listing(int kind, int line = 0) { return packet(PKT_SPECIAL_LINE, kind, i32{line}); }

TEST_F(Knowledge, EachTopicAsksForItsListing) {
    start(cmd_check_misc);
    const std::string menu = screen();
    EXPECT_EQ(row(3), "     (1) Artifacts                      (6) Artifact lore");

    for (auto [key, kind] : {std::pair{"5", 14}, {"8", 15}, {"9", 13}, {"d", 10}, {"f", 16}}) {
        keys(key);
        EXPECT_EQ(server.received(), listing(kind)) << key;
    }
    // These topics open a view at once; the Esc that closes it sends a request of kind 0 and
    // brings the menu back.
    for (auto [key, kind] : {std::pair{"1", 2}, {"3", 1}, {"a", 3}, {"b", 7}, {"c", 5}, {"e", 9}, {"?", 6}}) {
        keys(key + "\e"s);
        EXPECT_EQ(server.received(), listing(kind) + listing(0)) << key;
        EXPECT_EQ(screen(), menu);
    }

    keys("\030");
    EXPECT_TRUE(waiting());
    keys("\e");
    EXPECT_FALSE(waiting());
}

TEST_F(Knowledge, TheTitleReplacesAMessageOnTheTopLine) {
    start(cmd_check_misc);
    // Control-T takes a screenshot, whose message would otherwise stay on row 0.
    keys("\024");
    EXPECT_EQ(row(0), "Display current knowledge");
}

TEST_F(Knowledge, MonstersAndObjectsAreAskedForBySymbol) {
    start(cmd_check_misc);
    // The lowest level is packed above the symbol: 5 * 100000 + 'p' (112) is 500112. Level 999999
    // is cut to 21474, the highest that still fits an int.
    const std::pair<std::string, std::string> requests[] = {
        {"2p5\r", listing(11, 500112)}, {"2\e\e", listing(11, 0)}, {"2p999999\r", listing(11, 2147400112)},
        {"4!", listing(12, '!')},       {"4\t", listing(12, 0)},
    };
    for (const auto& [typed, request] : requests) {
        keys(typed);
        EXPECT_EQ(server.received(), request) << typed;
    }

    server_version = {4, 5, 4};
    keys("2p");
    EXPECT_EQ(server.received(), listing(11, 'p'));
}

} // namespace
