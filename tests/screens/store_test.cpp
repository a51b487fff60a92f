/*
 * Checks the shop screen from both ends: server packets go in, keys are typed, and the drawn rows
 * and the client's answering packets are compared. The fixture fills stock slots and then opens
 * the shop, because the entry packet carries the count that decides how many slots are listed.
 * Sending that packet again during a visit changes the count without leaving. Gold stays at 250
 * until a gold packet arrives, so one purchase does not shrink the purse for the next.
 */
#include "model/store.h"

#include "model/map.h"
#include "model/options.h"
#include "model/player.h"
#include "model/spells.h"
#include "support/rig.h"

namespace {

constexpr int shop = 1;

class Shopping : public Playing {
protected:
    Shopping() {
        p_ptr->au = 250;
        c_cfg.show_weights = true;
        button(0, ',', 'g', "g) Buy");
        button(1, '+', 'd', "d) Sell");
        button(2, '-', 'x', "x) Examine");
    }

    // The action number is 50 plus the slot, so a server's own button in slot 3 goes out as
    // command 53.
    void button(int slot, int bact, int letter, std::string_view name, int flags = 0) {
        server.send(PKT_STORE_ACTION, slot, i16{bact}, i16{50 + slot}, name, TERM_WHITE, letter, i16{0}, flags);
    }

    // The weight is fixed at 25, which the screen shows as 2.5.
    void stock(int slot, std::string_view name, int price, int number = 1, int tval = TV_FOOD, int sval = 0) {
        server.send(PKT_STORE, slot, TERM_UMBER, i16{25}, i16{number}, i32{price}, name, tval, sval, i16{0});
    }

    void enter(int number, int count, int max_cost = 0) {
        server.send(PKT_STORE_INFO, i16{number}, "Larder", "Marta", i16{count}, i32{max_cost}, TERM_UMBER, '1');
    }

    void enter_with_wares(int count) {
        for (int slot = 0; slot < count; slot++) stock(slot, "Ware " + std::to_string(slot), 1);
        enter(shop, count);
    }

    // Reading takes the received packets away, so each result holds just what came since the last
    // reading.
    std::string sent_by(std::string_view typed) {
        type(typed);
        return server.received();
    }

    static std::string purchase(int entry, int amount) { return packet(PKT_PURCHASE, i16{entry}, i16{amount}); }
    static std::string sale(int slot, int amount) { return packet(PKT_SELL, i16{slot}, i16{amount}); }
};

// Gold is 250, so a price of 250 is white and 251 is dark; column 76 holds the last digit of the
// price. The name of 70 letters is cut to 58 to keep the columns in place.
TEST_F(Shopping, AShopShowsPricesAndGold) {
    stock(0, "a Loaf", 250);
    stock(1, std::string(70, 'x'), 251);
    enter(shop, 2, 5000);
    EXPECT_EQ(row(3), "          Marta                                   Larder (5000)");
    EXPECT_EQ(row(5), "   Item Description                                         Weight      Price");
    EXPECT_EQ(row(6), "a) a Loaf                                                      2.5        250");
    EXPECT_EQ(row(7), "b) " + std::string(58, 'x') + "  2.5        251");
    EXPECT_EQ(colour(76, 6), TERM_WHITE);
    EXPECT_EQ(colour(76, 7), TERM_L_DARK);
    EXPECT_THAT(row(19), EndsWith("Gold Remaining:      250"));
    EXPECT_EQ(row(21), "ESC)   Exit store   g) Buy                        d) Sell");
    EXPECT_EQ(row(22), "                    x) Examine");
}

TEST_F(Shopping, AHomeShowsItsCapacityAndNewStockAtOnce) {
    enter(77, 0, 30);
    keys("g");
    EXPECT_EQ(last_message(), "Your home is empty.");

    stock(0, "5 Loaves", 0, 5);
    enter(77, 1, 30);
    EXPECT_THAT(row(3), EndsWith("Larder (Stock: 1/30)"));
    EXPECT_EQ(row(6), "a) 5 Loaves" + std::string(57, ' ') + "  2.5 lb");
    EXPECT_EQ(row(19), "");
    // Asking for 9 gives the 5 in stock.
    EXPECT_EQ(sent_by("ga9\r"), purchase(0, 5));
}

// The item list covers the shop while both packets come in, and closing it must show the new
// state, not bring back the old picture.
TEST_F(Shopping, StockAndGoldThatArriveUnderAListAppearWhenItCloses) {
    give(0, TV_FOOD, "a Pie");
    enter_with_wares(1);
    keys("i");
    stock(0, "a Fresh Loaf", 3);
    server.send(PKT_GOLD, i32{999}, i32{0});
    keys("\e");
    EXPECT_THAT(row(6), StartsWith("a) a Fresh Loaf"));
    EXPECT_THAT(row(19), EndsWith("Gold Remaining:      999"));
}

TEST_F(Shopping, TheBankDrawsItsOwnPage) {
    give(0, TV_FOOD, "a Pie");
    p_ptr->balance = 900;
    enter(56, -1, 5000);
    EXPECT_THAT(row(3), EndsWith("Larder"));
    EXPECT_EQ(row(5), "");
    EXPECT_THAT(row(20), EndsWith("Your balance  :      900"));

    server.send(PKT_STORE_SPECIAL_STR, 8, 2, TERM_WHITE, "Deposits earn nothing.");
    keys("i");
    // The bank page changes underneath while the list is open. The whole screen is kept for
    // comparison, because a packet that drew at once would spoil the list.
    const std::string list = screen();
    server.send(PKT_GOLD, i32{250}, i32{1000});
    server.send(PKT_STORE_SPECIAL_CLR, 8, 8);
    server.send(PKT_STORE_SPECIAL_STR, 9, 2, TERM_WHITE, "Loans are free.");
    EXPECT_EQ(screen(), list);
    keys("\e");
    EXPECT_EQ(row(8), "");
    EXPECT_EQ(row(9), "  Loans are free.");
    EXPECT_THAT(row(20), EndsWith("Your balance  :     1000"));
}

TEST_F(Shopping, PagesTurnAndWrap) {
    enter_with_wares(30);
    EXPECT_EQ(row(18), "   -more-");
    EXPECT_EQ(row(23), "1-3)   Go to page");

    // A page holds 12 entries, so 30 wares start pages at 0, 12 and 24. Going back from the first
    // page wraps to 24, going on from there wraps to 0, and 4 does nothing as there are three
    // pages.
    const std::pair<std::string_view, int> steps[] = {{"\b", 24}, {" ", 0}, {" ", 12}, {"\b", 0}, {"3", 24}, {"4", 24}};
    for (const auto& [key, first] : steps) {
        keys(key);
        EXPECT_THAT(row(6), StartsWith("a) Ware " + std::to_string(first) + " "));
    }
    EXPECT_THAT(row(5), HasSubstr("(Page 3 of 3)"));
    EXPECT_EQ(row(13), "");
    // The first g buys. The second would be entry 24 + 6 = 30, past the end, and is passed over; f
    // is 24 + 5 = 29.
    EXPECT_EQ(sent_by("ggf"), purchase(29, 1));
}

TEST_F(Shopping, StockThatShrinksAwayFromThePageBringsBackTheLastPage) {
    enter_with_wares(13);
    keys(" ");
    enter(shop, 12);
    EXPECT_THAT(row(6), StartsWith("a) Ware 0"));
    EXPECT_EQ(row(18), "");
    EXPECT_EQ(sent_by("ga"), purchase(0, 1));

    // Inside the prompt a letter still means the page that was on view, which has nothing left.
    enter_with_wares(13);
    keys(" g");
    enter(shop, 12);
    EXPECT_EQ(sent_by("a\e"), "");
    EXPECT_THAT(row(6), StartsWith("a) Ware 0"));
    keys(" ");
    EXPECT_EQ(last_message(), "Entire inventory is shown.");
}

TEST_F(Shopping, ATallScreenHasLongPagesAndTheStockHasAnEnd) {
    Term_resize(80, 46);
    screen_hgt = BIG_MAP_HEIGHT;
    // Slot 119 appears under p, offset 15, on page 5, so that page starts at 104 and a page holds
    // 26. A count of 200 would need 8 pages; five show that it is cut.
    stock(119, "the Last", 1);
    enter(shop, 200);
    keys("\b");
    EXPECT_THAT(row(5), HasSubstr("(Page 5 of 5)"));
    EXPECT_THAT(row(21), StartsWith("p) the Last"));
    EXPECT_THAT(row(35), StartsWith("ESC)"));
}

TEST_F(Shopping, ThePurseLimitsAPurchase) {
    stock(0, "5 Loaves", 100, 5);
    stock(1, "5 Pies", 200, 5);
    stock(2, "5 Crumbs", 0, 5);
    stock(3, "a Cake", 251);
    enter(shop, 4);

    keys("pa");
    EXPECT_THAT(row(0), StartsWith("Quantity (1-2, 'a' or spacebar for all):"));
    // Column 12 is the 2 of the range, the most that 250 gold buys at 100 each.
    EXPECT_EQ(colour(12, 0), TERM_YELLOW);
    EXPECT_EQ(last_message(), "That costs 100 gold per item.");
    EXPECT_EQ(sent_by(" "), purchase(0, 2));

    // At 200 each the 5 asked for become 1, while free goods are bounded by the stock.
    EXPECT_EQ(sent_by("gb5\r"), purchase(1, 1));
    EXPECT_EQ(sent_by("gc9\r"), purchase(2, 5));
    EXPECT_EQ(sent_by("gc\egd"), "");
    EXPECT_EQ(last_message(), "You do not have enough gold.");
}

TEST_F(Shopping, ASaleNeedsAnAmount) {
    give(0, TV_FOOD, "4 Pies", 4);
    give(1, TV_FOOD, "a Bun");
    enter(shop, 0);
    EXPECT_EQ(sent_by("sa3\r"), sale(0, 3));
    EXPECT_EQ(sent_by("db"), sale(1, 1));
    // Escape at the amount, an amount of 0 and Escape at the item each send nothing.
    EXPECT_EQ(sent_by("da\eda0\rd\e"), "");
}

TEST_F(Shopping, ADonationIsConfirmed) {
    give(0, TV_FOOD, "4 Pies", 4);
    enter(57, 0);
    type("da3\r");
    EXPECT_EQ(row(0), "Really donate 3 of your 4 Pies? [y/N]");
    // After the refusal, da picks the pies again and the last a answers the amount with all four.
    EXPECT_EQ(sent_by("ndaa"), "");
    EXPECT_EQ(row(0), "Really donate 4 Pies? [y/N]");
    EXPECT_EQ(sent_by("y"), sale(0, 4));
}

TEST_F(Shopping, BooksAreExaminedHereAndTheRestByTheServer) {
    spell_info[1][0] = {"a) Bless"};
    stock(0, "a Prayer Book", 1, 1, 91);
    stock(1, "a Blank Tome", 1, 1, TV_SCHOOL_BOOK, 101);
    enter(shop, 2);
    EXPECT_EQ(sent_by("la"), "");
    EXPECT_THAT(row(2), EndsWith("a) Bless"));
    EXPECT_EQ(sent_by(" xb"), packet(PKT_STORE_EXAMINE, i16{1}));
}

TEST_F(Shopping, AServersButtonAsksWhatItsFlagsSay) {
    const auto command = [](int action, int item, int gold) {
        return packet(PKT_STORE_COMMAND, i16{action}, i16{item}, i16{0}, i16{0}, i32{gold});
    };
    give(3, TV_FOOD, "a Pie");
    button(3, 0, 'r', "r) Reserve", STORE_ACTION_ASK_STOCK);
    button(4, 0, 'c', "c) Cook", STORE_ACTION_ASK_ITEM | STORE_ACTION_ASK_GOLD);
    enter_with_wares(14);
    // The space turns to the second page, where b is entry 12 + 1 = 13.
    EXPECT_EQ(sent_by(" rb"), command(53, 13, 0));
    // Here d is inventory slot 3, and 2k is 2000, sent although the purse holds 250.
    EXPECT_EQ(sent_by("cd2k\r"), command(54, 3, 2000));
    EXPECT_EQ(sent_by("r\ec\ecd0\r"), "");
}

TEST_F(Shopping, AButtonOnAnEquipmentKeySwitchesThemAllOff) {
    give(0, TV_SHIELD, "a Shield");
    enter(shop, 0);
    EXPECT_EQ(sent_by("wa"), packet(PKT_WIELD, i16{0}));
    EXPECT_EQ(sent_by("\rT"), packet(PKT_RAW_KEY, 'T'));
    // The button takes t, yet w also stops opening the item prompt and goes to the server as a raw
    // key.
    button(3, 0, 't', "t) Talk");
    EXPECT_EQ(sent_by("w"), packet(PKT_RAW_KEY, 'w'));
}

TEST_F(Shopping, AnEntryIsPastedWithItsPlaceAndAShortPrice) {
    p_ptr->wpos.wx = 32;
    p_ptr->wpos.wy = 31;
    const std::pair<int, std::string> prices[] = {
        {9999, "a Gem (9999 Au)"}, {23456, "a Gem (23k Au)"}, {12345678, "a Gem (12M Au)"}, {-1, " a Gem"}};
    enter(shop, 1);
    for (const auto& [price, pasted] : prices) {
        stock(0, "a Gem", price);
        EXPECT_THAT(sent_by("ca"),
                    testing::AllOf(HasSubstr("\377s(32,31) \377u1\377s:"), EndsWith(" " + pasted + '\0')));
    }
}

TEST_F(Shopping, LeavingRestoresTheScreenAndThenAsksWhatWasHeldBack) {
    enter_with_wares(1);
    // A direction request must not open over the shop; it waits, and the 4 typed after leaving
    // answers it.
    server.send(PKT_DIRECTION);
    EXPECT_EQ(sent_by("\e"), packet(PKT_STORE_LEAVE));
    EXPECT_EQ(row(6), "");
    EXPECT_EQ(store.stock_num, 0);
    EXPECT_EQ(sent_by("4"), packet(PKT_DIRECTION, 4));
}

TEST_F(Shopping, TheServerCanEndAVisitInTheMiddleOfAPrompt) {
    enter_with_wares(1);
    keys("g");
    server.send(PKT_STORE_LEAVE);
    EXPECT_FALSE(shopping);
    // The open prompt ends with nothing bought, and the client confirms with the same packet that
    // Escape sends.
    EXPECT_EQ(server.received(), packet(PKT_STORE_LEAVE));
}

} // namespace
