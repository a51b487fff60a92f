/*
 * Checks the general prompt for choosing from a list by letter or by name. ask_fruit draws a line
 * of map and opens a prompt over it, so the tests can see the list cover the map and give it back.
 * screen_icky must be 0 again after the prompt, whether it was answered or cancelled.
 */
#include "dialogs/list_prompt.h"

#include "console/print.h"
#include "model/options.h"
#include "support/rig.h"

namespace {

class ListPrompts : public Playing {
protected:
    ListPrompts() { c_cfg.always_show_lists = false; }

    auto& ask_fruit() {
        return ask([] {
            prt("the map lies here", 2, 15);
            return ask_list({.text = "Which fruit?",
                             .count = 2,
                             .draw =
                                 [] {
                                     print_list(20, "Fruit", {"a) Apple", "b) Pear"});
                                 },
                             .search = NameSearch{.prompt = "Name? ", .names = {"Apple", "Pear"}}});
        });
    }
};

TEST_F(ListPrompts, TheListComesAndGoesOverTheMap) {
    auto& choice = ask_fruit();
    EXPECT_EQ(row(0), "Which fruit?");
    keys("*");
    // The map text starts in column 15 and the list in column 20, so "the m" remains and the
    // list's own "a) Apple" follows it.
    EXPECT_THAT(row(2), EndsWith("the ma) Apple"));
    keys(" ");
    EXPECT_THAT(row(2), EndsWith("the map lies here"));

    keys("?b");
    EXPECT_EQ(*choice, 1);
    EXPECT_THAT(row(2), EndsWith("the map lies here"));
    EXPECT_EQ(screen_icky, 0);
}

TEST_F(ListPrompts, AnOptionShowsTheListAtOnce) {
    c_cfg.always_show_lists = true;
    auto& choice = ask_fruit();
    EXPECT_THAT(row(3), EndsWith("b) Pear"));
    keys("\e");
    EXPECT_EQ(*choice, std::nullopt);
    EXPECT_EQ(screen_icky, 0);
}

TEST_F(ListPrompts, OtherKeysAndUnknownNamesRingTheBell) {
    c_cfg.ring_bell = true;
    auto& choice = ask_fruit();
    // One beep each for c, which is past the two entries, for the capital A, and for "Pea", which
    // is not a whole name. Case does not matter in a name.
    type("cA@Pea\r");
    EXPECT_EQ(beeps(), 3);
    keys("@pEAR\r");
    EXPECT_EQ(*choice, 1);
}

TEST_F(ListPrompts, CancellingTheNameLeavesThePrompt) {
    auto& choice = ask_fruit();
    // Unlike in the item prompt, Escape at the name ends the whole prompt.
    keys("@\e");
    ASSERT_FALSE(waiting());
    EXPECT_EQ(*choice, std::nullopt);
}

TEST_F(ListPrompts, ARequestHeldBackByTheListIsAskedOnceItIsGone) {
    ask_fruit();
    keys("*");
    server.send(PKT_DIRECTION);
    EXPECT_EQ(row(0), "Which fruit?");
    // The a chooses a fruit and takes the list away; only then is the direction asked, and 4
    // answers it.
    keys("a4");
    EXPECT_EQ(server.received(), packet(PKT_DIRECTION, 4));
}

} // namespace
