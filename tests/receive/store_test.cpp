/*
 * Checks the packets that open, fill and close a store, and the question asked about an offer.
 * PKT_STORE_INFO opens the page, and item, action and gold packets then draw on it.
 * PKT_STORE_LEAVE closes it and lets requests held behind it go on. Special stores have their text
 * drawn by position instead.
 */
#include "model/options.h"
#include "model/store.h"
#include "receive/receiving.h"

TEST_F(Receiving, PacketsOpenFillAndCloseAStore) {
    trickle(PKT_STORE_INFO, i16{1}, "Armoury", "Brant", i16{1}, i32{500}, TERM_UMBER, '2');
    // The nine raw bytes are the extra values; the last, octal 11, turns up as xtra9 = 9.
    trickle(PKT_STORE_WIDE, 0, TERM_WHITE, i16{10}, i16{2}, i32{35}, "a Cap", 32, 1, i16{-1},
            raw{"\1\2\3\4\5\6\7\10\11"});
    trickle(PKT_STORE_ACTION, 1, i16{','}, i16{4}, "p) Purchase", TERM_WHITE, 'p', i16{0}, 0);
    // Gold and message must draw into the open store. The direction is held until the store
    // closes, which is why its answer comes after the PKT_STORE_LEAVE below.
    server.send(PKT_GOLD, i32{777}, i32{0}, PKT_MESSAGE, "Welcome!", PKT_DIRECTION);
    EXPECT_EQ(row(0), "Welcome!");
    EXPECT_THAT(row(3), testing::MatchesRegex(" +Brant +Armoury .500."));
    EXPECT_THAT(row(6), testing::MatchesRegex("a. a Cap .* 35"));
    EXPECT_THAT(row(19), EndsWith(" 777"));
    EXPECT_THAT(row(21), EndsWith("p) Purchase"));
    EXPECT_EQ(std::tie(store.stock[0].pval, store.stock[0].xtra9, c_store.store_char), std::tuple(-1, 9, '2'));

    // A stock of 5000 is cut to 120, the number of entries the table can hold.
    server.send(PKT_STORE_INFO, i16{1}, "Armoury", "Brant", i16{5000}, i32{500}, TERM_UMBER, '2');
    EXPECT_EQ(store.stock_num, 120);

    trickle(PKT_STORE_LEAVE);
    type("8");
    EXPECT_EQ(server.received(), packet(PKT_STORE_LEAVE, PKT_DIRECTION, 8));
    EXPECT_EQ(row(6), "AU       777");
}

TEST_F(Receiving, ASpecialStoreDrawsItsOwnPage) {
    server.send(PKT_STORE_SPECIAL_STR, 8, 2, TERM_RED, "too early");
    EXPECT_EQ(row(8), "");

    server_version = {4, 4, 4};
    // 0x8000 in 16 bits is negative, so the stock becomes 0. This version sends no colour or
    // symbol, and TERM_SLATE and '?' stand in for them.
    trickle(PKT_STORE_INFO, i16{9}, "Casino", "Dice", i16{0x8000}, i32{0});
    // The old layout has a fixed name field of 80 bytes; trickle checks that just this much is
    // taken.
    trickle(PKT_STORE, 0, TERM_WHITE, i16{1}, i16{1}, i32{1}, raw{std::string(80, 'n')}, 1, 1, i16{0});
    EXPECT_EQ(std::tie(store.stock_num, c_store.store_attr, c_store.store_char), std::tuple(0, TERM_SLATE, '?'));

    for (int y : {8, 9, 10}) trickle(PKT_STORE_SPECIAL_STR, y, 2, TERM_RED, "Roll");
    trickle(PKT_STORE_SPECIAL_CHAR, 8, 7, TERM_WHITE, '6');
    // The two numbers are the first and last row to clear, so rows 9 and 10 go and row 8 stays.
    trickle(PKT_STORE_SPECIAL_CLR, 9, 10);
    EXPECT_THAT(screen(), HasSubstr("\n  Roll 6\n\n\n"));
    EXPECT_TRUE(Term->scr.cu);
}

TEST_F(Receiving, AnOfferIsConfirmedUnlessThePlayerDeclines) {
    trickle(PKT_SELL, i32{12});
    EXPECT_EQ(row(0), "Accept 12 gold? [y/N]");
    type("y");
    EXPECT_EQ(server.received(), packet(PKT_STORE_CONFIRM));

    store_num = STORE_DONATION;
    server.send(PKT_SELL, i32{12});
    EXPECT_EQ(row(0), "Really donate it? [y/N]");
    type("n");
    EXPECT_THAT(server.received(), IsEmpty());

    // With this option there is no prompt, and the confirmation goes out at once, even in the
    // donation store.
    c_cfg.no_verify_sell = true;
    server.send(PKT_SELL, i32{12});
    EXPECT_EQ(server.received(), packet(PKT_STORE_CONFIRM));
}
