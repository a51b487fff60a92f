/*
 * Checks the lists in sub-windows and the item overlays on the main screen. Packets or items
 * change the model, the windows are then refreshed, and their text is read back by window number.
 * The main terminal has to be the active one again afterwards.
 */
#include "core/text.h"
#include "model/item_filter.h"
#include "model/options.h"
#include "model/player.h"
#include "support/rig.h"
#include "view/item_lists.h"
#include "view/sub_windows.h"

TEST_F(Playing, EachMessageWindowShowsItsRing) {
    window_flag = {0, PW_MSG_ALL, PW_MSG_NOCHAT, PW_MSG_CHAT | PW_MSG_NOCHAT};
    server.send(PKT_MESSAGE, "You hit the long-nosed rat.", PKT_MESSAGE, "\375\376\377y[Ann] hi");
    EXPECT_THAT(screen(1), EndsWith("\n\nYou hit the long-nosed rat.\n[Ann] hi\n"));
    EXPECT_THAT(screen(2), EndsWith("\n\nYou hit the long-nosed rat.\n"));
    // With both flags set the window shows the chat alone.
    EXPECT_THAT(screen(3), EndsWith("\n\n[Ann] hi\n"));

    server.send(PKT_MESSAGE, "It dies.");
    EXPECT_EQ(row(23, 2), "It dies.");
    EXPECT_EQ(Term, cav_term[0]);
}

TEST_F(Playing, TheItemWindowsMarkWhatAPromptDoesNotOffer) {
    window_flag = {0, PW_INVEN, PW_EQUIP};
    c_cfg.show_weights = true;
    give(0, TV_POTION, "3 Potions", 3);
    give(1, TV_FOOD, "a Boulder Cake");
    give(INVEN_ARM, TV_SHIELD, "a Shield");
    inventory[0].weight = 41;
    inventory[1].weight = 12345;
    item_tester_tval = TV_POTION;
    const auto refresh = [] {
        // window_stuff redraws the windows marked here, so the marks are set anew for each
        // refresh.
        p_ptr->window |= PW_INVEN | PW_EQUIP;
        window_stuff();
    };

    refresh();
    // The weight is that of the whole pile: 3 times 41 tenths of a pound are 12.3 lb.
    EXPECT_EQ(row(0, 1), "a) 3 Potions" + std::string(59, ' ') + " 12.3 lb");
    EXPECT_THAT(row(1, 1), EndsWith("  1k2 lb"));
    EXPECT_EQ(colour(3, 0, 1), TERM_WHITE);
    EXPECT_EQ(colour(3, 1, 1), TERM_L_DARK);
    // The shield is no potion, so it loses its letter, while the cake in the pack only turns dark.
    EXPECT_EQ(row(1, 2), "   a Shield");

    item_tester_tval = 0;
    give(0, TV_POTION, "one");
    give(1, 0, "(nothing)");
    refresh();
    // The list ends at the empty slot, and the cake's old row must be wiped.
    EXPECT_THAT(screen(1), StartsWith("a) one\n\n"));
    EXPECT_EQ(row(1, 2), "b) a Shield");
}

TEST_F(Playing, AnOverlayMovesLeftForLongNamesAndSumsTheWeights) {
    c_cfg.show_weights = true;
    for (int y = 1; y <= 4; ++y) Term_putstr(0, y, -1, TERM_WHITE, std::string(80, '#'));
    give(INVEN_WIELD, TV_FIRST_MELEE_WEAPON, "a Dagger of Many Words");
    give(INVEN_BODY, TV_LAST_ARMOUR, "a Robe");
    inventory[INVEN_WIELD].weight = 12;
    inventory[INVEN_BODY].weight = 200;

    show_equip();
    EXPECT_EQ(command_gap, 43);
    // Only the robe counts as armour: 200 tenths are 20.0 lb, and the dagger's 12 bring the total
    // to 21.2 lb.
    EXPECT_EQ(skip(row(0), 40), "   Armour:  20.0 lb     Total:  21.2 lb");
    EXPECT_EQ(skip(row(1), 40), "#  a) a Dagger of Many Words     1.2 lb");
    EXPECT_EQ(skip(row(2), 40), "#  h) a Robe                    20.0 lb");
    // The row after the list is blanked from column 41 on, while the one below it keeps all 80
    // characters.
    EXPECT_EQ(row(3).size(), 41);
    EXPECT_EQ(row(4).size(), 80);

    give(4, TV_POTION, std::string(100, 'n'));
    show_inven();
    // The overlay has moved to the left edge, and the name is still cut to 67 letters, so that
    // with its label it ends at column 70.
    EXPECT_EQ(row(1), "e) " + std::string(67, 'n'));
}
