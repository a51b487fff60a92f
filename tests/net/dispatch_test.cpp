/*
 * Checks how incoming packets reach their handlers while the player types, answers prompts or has
 * a menu open. Bytes collect in rbuf until a packet is whole, and its code then selects an entry
 * of receive_tbl. Handlers may themselves wait for keys, during which later packets are still
 * handled, but a request for the keyboard is put off while a menu or question holds it.
 */
#include "net/dispatch.h"

#include "console/prompts.h"
#include "model/player.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "support/rig.h"
#include "term/keys.h"

TEST_F(Playing, ASplitPacketIsHandledOnceItIsWhole) {
    const std::string hit_points = packet(PKT_HP, i16{50}, i16{40});
    // The first packet is complete, while the second lacks its last two bytes.
    server.send_bytes(packet(PKT_AC, i16{1}, i16{2}) + hit_points.substr(0, 3));
    EXPECT_EQ(p_ptr->dis_ac, 1);
    EXPECT_EQ(p_ptr->mhp, 0);
    server.send_bytes(hit_points.substr(3));
    EXPECT_EQ(p_ptr->chp, 40);
}

TEST_F(Playing, AnUnknownCodeAsksForARedrawAndDropsTheRest) {
    server.send(7, PKT_HP, i16{50}, i16{40});
    EXPECT_EQ(server.received(), packet(PKT_REDRAW, 0));
    // Without a known code the length is unknown too, so the valid packet behind it is lost until
    // the redraw.
    EXPECT_EQ(p_ptr->mhp, 0);
}

TEST_F(Playing, AFailingHandlerEndsTheConnection) {
    receive_tbl[7] = [] { return -1; };
    keys("i");
    server.send(PKT_KEEPALIVE, 7);
    // The second number is the type handled before the failing one, here the keepalive.
    EXPECT_THAT(warnings(), ElementsAre("Processing packet type (7, 13) failed"));
    EXPECT_EQ(quit_reason(), "Net_input failed.");
}

TEST_F(Playing, AClosedConnectionEndsTheProgram) {
    server.hang_up();
    EXPECT_EQ(quit_reason(), "Server closed the connection");
}

TEST_F(Playing, PacketsBehindAPromptAreHandledWhileItWaits) {
    server.send(PKT_REQUEST_KEY, i32{1}, "Outer? ", PKT_HP, i16{50}, i16{40}, PKT_REQUEST_KEY, i32{2}, "Inner? ",
                PKT_AC, i16{1}, i16{2});
    EXPECT_EQ(p_ptr->chp, 40);
    EXPECT_EQ(p_ptr->dis_to_a, 2);
    keys("xy");
    // The prompts nest, so the first key answers the inner one.
    EXPECT_EQ(server.received(), packet(PKT_REQUEST_KEY, i32{2}, 'x', PKT_REQUEST_KEY, i32{1}, 'y'));
}

TEST_F(Playing, EndlessPromptsWithinPromptsAreAllAnsweredInTheEnd) {
    constexpr int PROMPTS = 8000;
    std::string flood;
    for (int i = 0; i < PROMPTS; i++) flood += packet(PKT_REQUEST_KEY, i32{1}, "?");
    server.send_bytes(flood);

    std::string answers;
    // Keys come a hundred at a time, and the answers are fetched in between so that they do not
    // pile up.
    for (int i = 0; i < PROMPTS; i += 100) {
        keys(std::string(100, 'k'));
        answers += server.received();
    }
    EXPECT_EQ(answers.size(), PROMPTS * packet(PKT_REQUEST_KEY, i32{1}, 'k').size());
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(Playing, ARequestWaitsUntilTheMenuClosesApartFromHalfAPacket) {
    const std::string hit_points = packet(PKT_HP, i16{50}, i16{40});
    keys("i");
    // The request is held back, and half a packet lies behind it. Replaying the request must not
    // disturb those two bytes.
    server.send_bytes(packet(PKT_DIRECTION) + hit_points.substr(0, 2));
    EXPECT_THAT(row(0), Not(HasSubstr("Direction")));

    // Escape closes the menu and 4 answers the direction prompt that follows.
    keys("\e4");
    server.send_bytes(hit_points.substr(2));
    EXPECT_EQ(server.received(), packet(PKT_DIRECTION, 4));
    EXPECT_EQ(p_ptr->chp, 40);
}

TEST_F(Playing, ARequestIsReplayedOnceAQuestionHasLeftTheTopLine) {
    auto& answer = ask([] { return get_3way("Save?", true); });
    server.send(PKT_DIRECTION);
    // The a answers the question, and only then does the prompt take over the top line.
    keys("a");
    EXPECT_THAT(row(0), StartsWith("Direction"));
    keys("8");
    EXPECT_EQ(answer, ANSWER_ALL);
    EXPECT_EQ(server.received(), packet(PKT_DIRECTION, 8));
}

TEST_F(Playing, KeysGetTheirTurnWhileTheServerNeverStops) {
    // Each packet takes a millisecond, and by then the next has arrived. The flood ends once the key has been read.
    static int handled = 0;
    receive_tbl[7] = [] {
        rbuf.ptr++;
        sleep_ms(1);
        if (++handled == 1) Term_keypress('s');
        // The handler feeds itself the next packet until the key is taken. The bound of 5000 ends
        // the loop even if that never happens.
        if (!Term->keys.empty() && handled < 5000) rbuf.buf += '\7';
        return 1;
    };
    server.send(7);
    EXPECT_LT(handled, 100);
    EXPECT_EQ(server.received(), packet(PKT_SEARCH));
}

TEST_F(Playing, AKeepaliveFollowsTwoSilentSecondsEvenInAMenu) {
    pass_time(1500ms);
    // The s sends a search and restarts the count, and the i opens the menu. After 1900 ms nothing
    // is due, while 2100 ms passes the limit. Without the restart the first 1500 ms would have
    // counted too.
    keys("si");
    pass_time(1900ms);
    EXPECT_EQ(server.received(), packet(PKT_SEARCH));
    pass_time(200ms);
    EXPECT_EQ(server.received(), packet(PKT_KEEPALIVE));
}
