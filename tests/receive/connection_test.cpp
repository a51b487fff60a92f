/*
 * Checks the packets that keep a connection alive, measure its lag or end it. Ping answers go into
 * ping_times, indexed by their distance from ping_id, and the newest one also redraws the lag bar
 * in row 8. The quit tests cover a reason that arrives in pieces, one that never arrives, and a
 * death that has to be shown before the client leaves.
 */
#include "model/account.h"
#include "model/lag.h"
#include "platform/ticks.h"
#include "receive/receiving.h"

#include <climits>

TEST_F(Receiving, EchoesTheServersPing) {
    server.send(PKT_KEEPALIVE, PKT_END);
    trickle(PKT_PING, 0, i32{7}, i32{8}, i32{9}, "hi");
    EXPECT_EQ(server.received(), packet(PKT_PING, 1, i32{7}, i32{8}, i32{9}, "hi"));
}

TEST_F(Receiving, AnAnswerIsTimedAndOnlyTheNewestMovesTheLagBar) {
    // Backdates the sending time by ms_ago. The microseconds may drop below zero, because nothing
    // is borrowed from the seconds.
    const auto answer = [&](int64_t id, int64_t ms_ago) {
        const Moment now = current_moment();
        server.send(PKT_PING, 1, i32{id}, i32{now.seconds}, i32{now.microseconds - ms_ago * 1000}, "");
    };
    lagometer_enabled = true;
    ping_id = 100;

    answer(99, 700);
    answer(41, -5);
    // With ping_id at 100, ids 99 and 41 land in slots 1 and 59. Ids 40, 101 and INT_MIN would
    // need slots 60, -1 and one far out of range, so they are ignored. The 1 in slot 59 is the
    // answer from 5 ms in the future, raised to the smallest time.
    for (int id : {40, 101, INT_MIN}) answer(id, 1);
    EXPECT_EQ(std::tie(ping_times[0], ping_times[1], ping_times[59]), std::tuple(0, 700, 1));
    EXPECT_EQ(row(8), "");

    answer(100, 300);
    EXPECT_EQ(row(8), "[+++++++---]");
    answer(100, 299);
    EXPECT_EQ(row(8), "[++++++++++]");
    ping_times[1] = PING_UNANSWERED;
    answer(100, 20);
    EXPECT_EQ(row(8), "[----------]");
}

TEST_F(Receiving, StoresTheAccountFlags) {
    trickle(PKT_ACCOUNT_INFO, i16{0x0101});
    EXPECT_EQ(std::tie(acc_flags, acc_got_info), std::tuple(0x0101, true));
}

TEST_F(Receiving, WaitsForTheRestOfTheReasonToQuit) {
    // Sent raw, the text has no terminator yet, so the handler must leave the packet buffered
    // until the rest comes.
    server.send(PKT_QUIT, raw{"Server sh"});
    EXPECT_FALSE(has_quit());
    server.send("utdown");
    EXPECT_EQ(quit_reason(), "Server shutdown");
}

TEST_F(Receiving, QuitsWhenTheReasonNeverComes) {
    server.send(PKT_QUIT);
    server.hang_up();
    EXPECT_EQ(quit_reason(), "unknown reason");
}

TEST_F(Receiving, DeathClosesTheMenuAndShowsTheTombstoneFirst) {
    keys("C");
    server.send(PKT_QUIT, "Killed by a rat");
    server.hang_up();
    EXPECT_EQ(row(0), "Killed by a rat ...Press '0' key to proceed");
    EXPECT_EQ(row(1), "");

    // The 0 gets past the prompt on the tombstone; the reason is checked after both keys have been
    // taken.
    type("0q");
    EXPECT_EQ(quit_reason(), "Killed by a rat");
}
