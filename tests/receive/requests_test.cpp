/*
 * Checks the packets that ask the player for something and the answers sent back. A request that
 * arrives under a menu is held until the menu closes, and held requests are answered in the order
 * of their arrival. PKT_REQUEST_KEY is different: it opens at once, even on top of another
 * question. In each test, type supplies the player's keys and server.received collects the
 * answers.
 */
#include "console/inkey.h"
#include "console/key_wait.h"
#include "model/items.h"
#include "receive/receiving.h"
#include "script/host.h"
#include "term/saved_screens.h"

TEST_F(Receiving, AnItemRequestOffersWhatItsTesterAllows) {
    give(0, TV_POTION, "a Potion");
    give(1, TV_WAND, "a Wand");
    trickle(PKT_ITEM, 1);
    // Tester 1 refuses the potion, so the 'a' is ignored, the prompt stays open and 'b' takes the
    // wand.
    type("ab");
    EXPECT_EQ(server.received(), packet(PKT_ITEM, i16{1}));

    server.send(PKT_ITEM, 200);
    type("a");
    server_version = {4, 5, 2};
    keys("C");
    // Version 4.5.2 sends no tester byte. The request waits under the menu until the escape closes
    // it, and then 'a' answers.
    trickle(PKT_ITEM);
    type("\ea");
    EXPECT_EQ(server.received(), packet(PKT_ITEM, i16{0}, PKT_ITEM, i16{0}));
}

TEST_F(Receiving, ASpellRequestAsksForTheBookOnlyWhenItNamesNone) {
    init_lua();
    exec_lua(R"(
function book_spells_num2(slot, sval) return 2 end
function spell_x2(slot, sval, pval, position) return 10 * slot + position end
function print_book2(player, slot, sval, pval) return 3 end
function is_ok_spell(player, spell) return 1 end
)");
    give(1, TV_SCHOOL_BOOK, "a Primer");
    give(2, TV_SCHOOL_BOOK, "a Treatise");

    trickle(PKT_SPELL, i32{1});
    EXPECT_THAT(row(0), EndsWith("Choose which spell?"));
    type("b");
    EXPECT_EQ(server.received(), packet(PKT_SPELL, i16{1}, i16{11}));

    keys("C");
    server.send(PKT_SPELL, i32{-1});
    // The escape closes the menu, 'c' picks the book in slot 2, and 'a' its first spell.
    type("\eca");
    EXPECT_EQ(server.received(), packet(PKT_SPELL, i16{2}, i16{20}));

    server.send(PKT_SPELL, i32{1});
    type("\e");
    EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(Receiving, HeldBackRequestsAreAnsweredInTheirOrder) {
    give(0, TV_WAND, "a Wand");
    keys("C");
    // There is no slot 999, so that request drops out without a prompt or an answer and must not
    // block the direction behind it.
    server.send(PKT_ITEM, 1, PKT_SPELL, i32{999}, PKT_DIRECTION);
    keys("\e");
    // This one arrives while the first held request is being asked, and has to queue behind the
    // direction.
    server.send(PKT_ITEM, 0);

    // The upper-case letter makes the first answer take two prompts.
    type("Ay4a");
    EXPECT_EQ(server.received(), packet(PKT_ITEM, i16{0}, PKT_DIRECTION, 4, PKT_ITEM, i16{0}));
}

TEST_F(Receiving, ANewRequestDoesNotOvertakeOneThatAMenuLeftWaiting) {
    give(0, TV_WAND, "a Wand");
    // A plain saved screen with a key wait takes the place of a menu. Closing it leaves the
    // direction waiting, which must still come before the item request.
    start([] {
        SavedScreen menu;
        inkey();
    });
    server.send(PKT_DIRECTION);
    keys("\e");
    server.send(PKT_ITEM, 0);
    type("6a");
    EXPECT_EQ(server.received(), packet(PKT_DIRECTION, 6, PKT_ITEM, i16{0}));
}

TEST_F(Receiving, AnswersEachKindOfQuestion) {
    // Escape sends 0 for a key but the text "\e" for a string, while a bare return sends the
    // suggested text. The typed 99 comes back as 50, the number sent with the question. Refusing a
    // pickup and ending a pause send nothing.
    const struct {
        std::string question, typed, answer;
    } cases[]{
        {packet(PKT_REQUEST_KEY, i32{1}, "Key? "), "k", packet(PKT_REQUEST_KEY, i32{1}, 'k')},
        {packet(PKT_REQUEST_KEY, i32{2}, "Key? "), "\e", packet(PKT_REQUEST_KEY, i32{2}, 0)},
        {packet(PKT_REQUEST_NUM, i32{3}, "Bet? ", i32{50}), "99\r", packet(PKT_REQUEST_NUM, i32{3}, i32{50})},
        {packet(PKT_REQUEST_STR, i32{4}, "Name? ", "Rex"), "\r", packet(PKT_REQUEST_STR, i32{4}, "Rex")},
        {packet(PKT_REQUEST_STR, i32{5}, "Name? ", "Rex"), "\e", packet(PKT_REQUEST_STR, i32{5}, "\e")},
        {packet(PKT_REQUEST_CFR, i32{6}, "Sure?", 1), " ", packet(PKT_REQUEST_CFR, i32{6}, i32{1})},
        {packet(PKT_PICKUP_CHECK, "Take it?"), "y", packet(PKT_STAY)},
        {packet(PKT_PICKUP_CHECK, "Take it?"), " ", ""},
        {packet(PKT_PAUSE), "s", ""},
    };
    for (const auto& [question, typed, answer] : cases) {
        trickle(raw{question});
        type(typed);
        EXPECT_EQ(server.received(), answer) << question;
    }

    server_version = {4, 5, 6, 0, 0, 1};
    // This version has no default byte for a confirmation, so a space counts as no, where the row
    // above with default 1 gives yes.
    trickle(PKT_REQUEST_CFR, i32{7}, "Sure?");
    type(" ");
    EXPECT_EQ(server.received(), packet(PKT_REQUEST_CFR, i32{7}, i32{0}));
}

TEST_F(Receiving, AnAbortEndsOnlyTheQuestionThatIsBeingAsked) {
    // The abort comes when nothing is being asked, and must not be saved up for the question
    // behind it.
    server.send(PKT_REQUEST_ABORT, PKT_REQUEST_KEY, i32{1}, "Outer? ");
    server.send(PKT_REQUEST_KEY, i32{2}, "Inner? ");
    type("i");
    EXPECT_EQ(server.received(), packet(PKT_REQUEST_KEY, i32{2}, 'i'));
    EXPECT_TRUE(request_pending);

    // The outer question is withdrawn, and closes before the next one opens.
    server.send(PKT_DIRECTION, PKT_REQUEST_ABORT, PKT_REQUEST_KEY, i32{3}, "Next? ");
    type("n2");
    EXPECT_EQ(server.received(), packet(PKT_REQUEST_KEY, i32{1}, 0, PKT_REQUEST_KEY, i32{3}, 'n', PKT_DIRECTION, 2));
    EXPECT_FALSE(request_pending);
}
