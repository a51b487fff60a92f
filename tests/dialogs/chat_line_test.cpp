/*
 * Checks what becomes of a typed chat line: colour marks, item codes and store codes are replaced,
 * the result is cut to length, and some lines are handled here without going to the server. Most
 * tests go through sent_for, which types a line and unwraps the packet that the server received.
 */
#include "model/player.h"
#include "model/store.h"
#include "support/rig.h"

namespace {

class ChatLine : public Playing {
protected:
    std::string sent_for(const std::string& typed) {
        keys(":" + typed + "\r");
        const std::string bytes = server.received();
        EXPECT_THAT(bytes, StartsWith(packet(PKT_MESSAGE)));
        // Drops the packet type in front and the one byte that ends the text.
        return bytes.substr(1, bytes.size() - 2);
    }
};

TEST_F(ChatLine, ColoursAndItemCodesAreReplaced) {
    give(0, TV_POTION, "a Potion");
    give(1, TV_SCROLL, R"(a Scroll {\\b})");
    give(INVEN_WIELD, TV_SHOOTER, "Bow: of Doom");
    // An item code at the end of the line gets no closing "\377-". A colon in an item name is
    // doubled, unless a typed colon already stands before it, as after "Ann".
    const std::pair<std::string, std::string> cases[] = {
        {"{rred", "\377rred"},
        {R"(see \\a!)", "see \377sa Potion\377-!"},
        {R"(\\a\\a)", "\377sa Potion\377- \377sa Potion"},
        {R"(\\A)", "\377sBow:: of Doom"},
        {R"(Ann: \\A)", "Ann: \377sBow: of Doom"},
        {R"(\\b)", "\377sa Scroll {\\\\b}"}, // a code inside a name is not one
        {R"(\\x \\O \\\m)", R"(\\x \\O \\\m)"},
        {"%::hello", "%::hello"},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(sent_for(typed), sent);
}

TEST_F(ChatLine, TheFirstStockCodeTellsWhereTheStoreIs) {
    p_ptr->wpos = {32, 3, 0};
    c_store.store_attr = TERM_GREEN;
    c_store.store_char = '5';
    store.stock_num = 14;
    store_top = 12;
    store_names[12] = "a Torch";
    store_prices[12] = 2;
    store_names[13] = "a Cloak";
    store_prices[13] = 30;

    // Letters count from store_top, so a is entry 12 and b is entry 13. The place and the store's
    // symbol go before the first code and are not repeated.
    EXPECT_EQ(sent_for(R"(\\\a\\\b)"), "\377s(32,3) \377g5\377s:: a Torch (2 Au)\377- \377sa Cloak (30 Au)");
    EXPECT_EQ(sent_for(R"(Ann:\\\b)"), "Ann:\377s(32,3) \377g5\377s: a Cloak (30 Au)");
    // With 14 in stock, c would be entry 14 and l entry 23; both lie past the end and vanish.
    EXPECT_EQ(sent_for(R"(no\\\c\\\lthing)"), "nothing");
}

TEST_F(ChatLine, TheLineLeavesRoomForTheCharactersName) {
    give(0, TV_POTION, "a Potion");
    const std::string filler(220, 'x');
    EXPECT_EQ(sent_for(std::string(250, 'x')), std::string(233, 'x'));
    // The limit is 233: 220 and the 13 characters from the colour code to the space fill it
    // exactly, and "tail" is cut. Below, 224 and the 10 of the coloured name make 234, so the item
    // is left out whole while "!" still fits.
    EXPECT_EQ(sent_for(filler + R"(\\a tail)"), filler + "\377sa Potion\377- ");
    EXPECT_EQ(sent_for(filler + R"(1234\\a!)"), filler + "1234!");
}

TEST_F(ChatLine, NotesScreenshotsAndCancelledLinesStayHere) {
    // The "%s" shows that a note is not taken as a format string.
    keys(":%:buy 100%s oil\r");
    EXPECT_EQ(last_message(), "\377o<%>\377w buy 100%s oil");
    keys(":/shot foo\r:/screenshot \r:never mind\e");
    EXPECT_TRUE(file_text("user/foo.xhtml"));
    EXPECT_TRUE(file_text("user/screenshot0001.xhtml"));
    EXPECT_EQ(server.received(), "");
}

} // namespace
