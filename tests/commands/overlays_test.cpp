/*
 * Opens the inventory and equipment lists over a running game and checks that a key closes them or
 * pastes an item into the chat.
 */
#include "model/items.h"
#include "support/rig.h"

namespace {

class Overlays : public Playing {
protected:
    Overlays() {
        give(1, TV_POTION, "a Potion");
        give(INVEN_WIELD, TV_FIRST_MELEE_WEAPON, "Sword: of Doom");
        give(INVEN_ARM, 0, "(shield)");
    }
};

TEST_F(Overlays, ShowUntilAnyKeyAndHoldRequestsBackMeanwhile) {
    keys("e");
    EXPECT_THAT(row(2), EndsWith("b) (shield)"));
    keys("xi");
    EXPECT_THAT(row(1), EndsWith("b) a Potion"));
    // The request waits while the list is open: b closes the list, and 4 then answers the request.
    server.send(PKT_DIRECTION);
    keys("b4");
    EXPECT_THAT(screen(), Not(HasSubstr("Potion")));
    EXPECT_EQ(server.received(), packet(PKT_DIRECTION, 4));
}

TEST_F(Overlays, AnUpperCaseLetterPastesTheItemIntoTheChat) {
    // Just iB and eA paste something. The other letters name slots without a usable item, such as
    // the (shield) of type 0. The colon in the sword's name is doubled.
    keys("iAiYeBeZiBeA");
    EXPECT_EQ(server.received(), packet(PKT_MESSAGE, "\377sa Potion", PKT_MESSAGE, "\377sSword:: of Doom"));
}

} // namespace
