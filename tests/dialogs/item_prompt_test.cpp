/*
 * Checks the prompt that asks for an item, from its wording to the slot it returns. The fixture
 * fills the pack and one equipment slot, open starts a prompt directly, and other tests reach it
 * through commands or requests from the server. Much of this concerns the item filter, which is
 * shared state: nested prompts and requests that arrive meanwhile must neither inherit it nor lose
 * it for the prompt that set it.
 */
#include "dialogs/item_prompt.h"

#include "console/macros.h"
#include "model/options.h"
#include "support/rig.h"

namespace {

constexpr int DEVICE_REQUEST = 1;

class ItemPrompts : public Playing {
protected:
    ItemPrompts() {
        give(0, TV_WAND, "a Wand of Light {@1}");
        give(1, TV_POTION, "a Potion of Light {@q2}");
        give(2, TV_POTION, "a Potion of Speed {@1}");
        // Gold cannot be chosen, so the range ends at c although four slots are filled.
        give(3, TV_GOLD, "some copper");
        give(INVEN_LITE, TV_LITE, "a Lantern of Light {@1@3}");
    }

    auto& open(ItemPrompt prompt) {
        return ask([prompt] { return ask_item(prompt).slot; });
    }
};

TEST_F(ItemPrompts, NamesTheRangeAndTheKeysOfEachSide) {
    open({"Drop what? ", ANY_BY_NAME | ITEM_MODE_SWITCH});
    EXPECT_EQ(row(0), "(Inven: a-c, * to see, / for Equip, @ to name, - to switch, ESC) Drop what?");
    keys("/");
    EXPECT_EQ(row(0), "(Equip: g-g * to see, / for Inven, @ to name, - to switch, ESC) Drop what?");
    keys("\e");
    EXPECT_EQ(row(0), "");

    open({"Quaff? ", ITEM_MODE_INVEN, item_tester_quaffable});
    EXPECT_EQ(row(0), "(Inven: b-c, * to see, ESC) Quaff?");
}

TEST_F(ItemPrompts, EachWayOfAnswering) {
    // A tag or name is looked up in the equipment first, unless ITEM_MODE_INVEN_FIRST is set: "1"
    // finds the lantern, or else the wand in slot 0. With TV_POTION it passes over both and finds
    // slot 2. An empty name takes the first eligible item. A name that is not found, or a
    // cancelled search, returns to the prompt, where b still answers. The last two cases end
    // without a key.
    const struct {
        int mode;
        int tval;
        std::string_view typed;
        int slot;
    } cases[] = {
        {ITEM_MODE_ANY, 0, "c", 2},
        {ITEM_MODE_ANY, 0, "/g", INVEN_LITE},
        {ITEM_MODE_EQUIP, 0, "\r", INVEN_LITE},
        {ITEM_MODE_ANY, 0, "Cy", 2},
        {ITEM_MODE_ANY, 0, "Cn", ITEM_CANCELLED},
        {ITEM_MODE_ANY, 0, "\e", ITEM_CANCELLED},
        {ITEM_MODE_ANY | ITEM_MODE_SWITCH, 0, "-", ITEM_SWITCHED},
        {ITEM_MODE_ANY, 0, "1", INVEN_LITE},
        {ITEM_MODE_ANY | ITEM_MODE_INVEN_FIRST, 0, "1", 0},
        {ITEM_MODE_ANY, TV_POTION, "1", 2},
        {ANY_BY_NAME, 0, "@OF LI\r", INVEN_LITE},
        {ANY_BY_NAME | ITEM_MODE_INVEN_FIRST, 0, "@light\r", 0},
        {ANY_BY_NAME, TV_POTION, "@\r", 1},
        {ANY_BY_NAME, 0, "@sword\r@\eb", 1},
        {ITEM_MODE_INVEN, TV_LITE, "", ITEM_NONE_ELIGIBLE},
        {ITEM_MODE_FLOOR, 0, "", ITEM_CANCELLED},
    };
    for (const auto& [mode, tval, typed, slot] : cases) {
        auto& choice = open({"Which? ", mode, nullptr, tval});
        type(typed);
        ASSERT_EQ(choice, slot) << typed;
        EXPECT_EQ(verified_item, typed == "Cy");
        // The filter must be gone after each prompt, or it would narrow the next one.
        EXPECT_EQ(item_tester_tval, 0);
    }
}

TEST_F(ItemPrompts, KeysThatChooseNothingEligibleRingAndLeaveItOpen) {
    c_cfg.ring_bell = true;
    auto& choice = open({"Which? ", ITEM_MODE_INVEN, item_tester_quaffable});
    // Nine keys and nine beeps: a is not quaffable, 2 is a tag for the q command alone, 3 belongs
    // to a worn item, and this mode offers neither the equipment nor a switch.
    type("adz23/-\r\377");
    EXPECT_EQ(beeps(), 9);
    keys("b");
    EXPECT_EQ(choice, 1);
}

TEST_F(ItemPrompts, ATagMayBelongToOneCommand) {
    keys("q2");
    EXPECT_EQ(server.received(), packet(PKT_QUAFF, i16{1}));
    // The same digit under another command finds no tag, so nothing is sent.
    type("I2\e");
    EXPECT_EQ(server.received(), "");
}

TEST_F(ItemPrompts, TheListCoversTheMapOnlyWhileItIsShown) {
    c_cfg.always_show_lists = true;
    const std::string before = screen();
    keys("d");
    EXPECT_THAT(row(3), HasSubstr("c) a Potion of Speed"));
    keys("/");
    EXPECT_THAT(row(1), HasSubstr("g) a Lantern"));
    EXPECT_THAT(screen(), Not(HasSubstr("Potion")));
    keys("*");
    EXPECT_THAT(screen(), Not(HasSubstr("Lantern")));
    keys("?\e");
    EXPECT_EQ(screen(), before);
}

TEST_F(ItemPrompts, AMacroLosesTheKeysMeantForAMissingItem) {
    // There is no scroll to read, so "@Phase" and its Return are dropped and the macro goes on
    // with s. Otherwise these letters would run as commands.
    macro_add("X", "r@Phase\rs", MacroKind::command);
    keys("X");
    EXPECT_EQ(last_message(), "You do not have an eligible item.");
    EXPECT_EQ(server.received(), packet(PKT_SEARCH));
}

TEST_F(ItemPrompts, AReplayedRequestDoesNotInheritTheFilter) {
    keys("q");
    server.send(PKT_ITEM, 0);
    keys("b");
    EXPECT_THAT(row(0), StartsWith("(Inven: a-c,"));
    keys("@"); // such a request has no search by name
    EXPECT_THAT(row(0), EndsWith("Which item?"));
    keys("a");
    // The potion was chosen first, but the request held back meanwhile is asked before the quaff
    // command goes on, so its answer leaves first.
    EXPECT_EQ(server.received(), packet(PKT_ITEM, i16{0}, PKT_QUAFF, i16{1}));
}

TEST_F(ItemPrompts, ARequestDuringTheNameSearchLeavesTheFilterAlone) {
    keys("q@");
    server.send(PKT_ITEM, DEVICE_REQUEST);
    // The Return ends the name and a answers the request. Had the request cleared the filter,
    // "light" would have found the wand in slot 0 instead of the potion.
    type("light\ra");
    EXPECT_EQ(server.received(), packet(PKT_ITEM, i16{0}, PKT_QUAFF, i16{1}));
}

TEST_F(ItemPrompts, ARequestDuringTheConfirmationLeavesItConfirmed) {
    auto& choice = open({"Which? ", ITEM_MODE_INVEN});
    keys("B");
    EXPECT_EQ(row(0), "Try a Potion of Light {@q2}? [y/N]");
    server.send(PKT_ITEM, DEVICE_REQUEST);
    // The y confirms the potion and a answers the waiting request, which must not reset
    // verified_item.
    type("ya");
    EXPECT_EQ(choice, 1);
    EXPECT_TRUE(verified_item);
}

TEST_F(ItemPrompts, APromptOpenedInsideAnotherHandsTheFilterBack) {
    // The inner prompt sets a filter for wands in the middle of the outer search. Once it closes,
    // the search must see the quaffable filter again, or "light" would give slot 0.
    const ItemSearch search_that_asks = [](bool inven_first) {
        ask_item({"Inner? ", ITEM_MODE_INVEN, nullptr, TV_WAND});
        return get_item_hook_find_obj(inven_first);
    };
    auto& choice = open({"Outer? ", PACK_BY_NAME, item_tester_quaffable, 0, "Potion name? ", search_that_asks});
    keys("@a");
    EXPECT_EQ(row(0), "Potion name?");
    keys("light\r");
    EXPECT_EQ(choice, 1);
}

} // namespace
