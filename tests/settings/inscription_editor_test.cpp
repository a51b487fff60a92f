/*
 * Edits the automatic inscription rules while the character carries a potion in slot 2. Since a
 * changed or loaded rule is applied to the inventory, the inscription packet shows which rule took
 * effect. The rules live in a global array that the tests also fill directly, which by itself
 * sends nothing.
 */
#include "settings/inscription_editor.h"

#include "model/character.h"
#include "model/inscriptions.h"
#include "model/items.h"
#include "support/rig.h"

namespace {

struct InscriptionEditor : Playing {
    InscriptionEditor() {
        give(2, TV_POTION, "a Potion of Cure Light Wounds {good}");
        start(auto_inscriptions);
    }
};

TEST_F(InscriptionEditor, ANewRuleIsAppliedAtOnce) {
    // p wraps from the first rule to the twentieth. Question marks at the ends of the pattern are
    // dropped, while the inner one stands for " Light ".
    type("pe??Cure?Wounds?\r@q1\r");

    EXPECT_EQ(row(20), "     20) <Cure?Wounds>" + std::string(33, ' ') + "@q1");
    EXPECT_THAT(row(1), StartsWith(" >>>  1) <>"));
    EXPECT_EQ(server.received(), packet(PKT_INSCRIBE, i16{2}, "@q1"));
}

TEST_F(InscriptionEditor, EscapeKeepsTheFieldThatWasBeingEdited) {
    auto_inscription_rules[0] = {"Scroll", "@1"};

    type("eRing\e");
    EXPECT_EQ(auto_inscription_rules[0].match, "Scroll");

    // Enter has already stored the new pattern when Escape drops "@2", so the potion gets the old
    // "@1".
    type("ePotion\r@2\e");
    EXPECT_THAT(row(1), StartsWith(" >>>  1) <Potion>"));
    EXPECT_EQ(server.received(), packet(PKT_INSCRIBE, i16{2}, "@1"));
}

TEST_F(InscriptionEditor, RulesComeBackFromTheCharactersFile) {
    auto_inscription_rules[0] = {"Scroll", "@r1"};
    auto_inscription_rules[1] = {"Potion", "@q1"};

    // Deletes the first rule, saves the rest and clears the list, so that the potion rule can come
    // back from the file alone.
    type("ds\rc");
    EXPECT_THAT(file_text("user/Tester.ins").value(), Not(HasSubstr("Scroll")));
    EXPECT_THAT(screen(), Not(HasSubstr("Potion")));
    EXPECT_EQ(server.received(), "");

    type("l\r\e");
    EXPECT_EQ(server.received(), packet(PKT_INSCRIBE, i16{2}, "@q1"));
    EXPECT_FALSE(waiting());
}

TEST_F(InscriptionEditor, TheOfferedFileNameCannotLeaveTheUserFolder) {
    // Used as it stands, this name would put the file into the neighbouring text folder.
    cname = "../text/x";
    type("s\r");
    EXPECT_EQ(last_message(), "Auto-inscriptions saved.");
    EXPECT_EQ(file_text("text/x.ins"), std::nullopt);
}

} // namespace
