/*
 * Types item commands as a player would and compares the packets that reach the server. The
 * fixture fills the pack with one item or more for each command, in fixed slots, so that letters
 * and slot numbers in the expectations can be read off its constructor. Cases within a test run in
 * order and share the state of the game.
 */
#include "core/version.h"
#include "model/inscriptions.h"
#include "model/options.h"
#include "model/player.h"
#include "support/rig.h"

namespace {

class ItemCommands : public Playing {
protected:
    ItemCommands() {
        // Slot and letter go together: slot 0 is a, slot 11 is l.
        give(0, TV_FOOD, "a Ration");
        give(1, TV_POTION, "5 Potions", 5);
        give(2, TV_SCROLL, "a Scroll");
        give(3, TV_STAFF, "a Staff");
        give(4, TV_WAND, "a Wand");
        give(5, TV_ROD, "a Rod of Light");
        give(6, TV_ROD, "a Rod of Frost");
        // This rod asks for a direction, the one in slot 5 doesn't, which is why "zg6" and "zaf"
        // send different packets.
        inventory[6].uses_dir = true;
        give(7, TV_FLASK, "a Flask");
        give(8, TV_SHOT, "30 Pebbles", 30);
        give(9, TV_LITE, "a Torch");
        give(10, TV_SPIKE, "a Spike");
        give(11, TV_RUNE, "a Rune");
        // Worn items are chosen after a slash, with letters counted from slot 24: g is 24 + 6 =
        // 30, the light, and m is 24 + 12 = 36, the ammunition.
        give(INVEN_LITE, TV_LITE, "a Lantern");
        give(INVEN_AMMO, TV_SHOT, "20 Pebbles", 20);
    }

    void expect_sent(std::initializer_list<std::pair<std::string_view, std::string>> cases) {
        for (const auto& [typed, sent] : cases) {
            type(typed);
            EXPECT_EQ(server.received(), sent) << typed;
            // The top row must be empty again, so no prompt or message is left over for the next
            // case.
            EXPECT_EQ(row(0), "") << typed;
        }
    }
};

// Enter chooses only when exactly one item is eligible, so it shows the filter too.
TEST_F(ItemCommands, EachSendsItsPacket) {
    // A letter that names an unsuitable item is passed over, as the a in "zaf" and "Fah". An @
    // chooses by name. "{-" asks for the inscription before the item, and x wields from the pack
    // but takes off what is worn.
    expect_sent({
        {"E\r", packet(PKT_EAT, i16{0})},
        {"q\r", packet(PKT_QUAFF, i16{1})},
        {"r\r", packet(PKT_READ, i16{2})},
        {"u\r", packet(PKT_USE, i16{3})},
        {"a\r4", packet(PKT_AIM, i16{4}, 4)},
        {"a\r\e", ""},
        {"zaf", packet(PKT_ZAP, i16{5})},
        {"zg6", packet(PKT_ZAP_DIR, i16{6}, 6)},
        {"Fah", packet(PKT_FILL, i16{7})},
        {"A/g", packet(PKT_ACTIVATE, i16{30})},
        {"Ag2", packet(PKT_ACTIVATE_DIR, i16{6}, 2)},
        {"vb8", packet(PKT_THROW, 8, i16{1})},
        {"wj", packet(PKT_WIELD, i16{9})},
        {"Wj", packet(PKT_WIELD2, i16{9})},
        {"tg", packet(PKT_TAKE_OFF, i16{30})},
        {"x@pebbles\r", packet(PKT_WIELD, i16{8})},
        {"x/g", packet(PKT_TAKE_OFF, i16{30})},
        {"I/m", packet(PKT_OBSERVE, i16{36})},
        {"Kb", packet(PKT_FORCE_STACK, i16{1})},
        {"{b@q1\r", packet(PKT_INSCRIBE, i16{1}, "@q1")},
        {"{-!d\r/g", packet(PKT_INSCRIBE, i16{30}, "!d")},
        {"{b\e", ""},
        {"{-!d\r\e", ""},
        {"}b", packet(PKT_UNINSCRIBE, i16{1})},
    });
}

TEST_F(ItemCommands, AStackAsksHowMany) {
    // With this on, a small letter moves ammunition from the pack whole, and a capital one, once
    // confirmed, asks for the amount.
    c_cfg.whole_ammo_stack = true;
    // A single item goes without a question, and a space takes the whole stack. Escape at the
    // amount still sends a drop of 0, while destroying sends nothing.
    expect_sent({
        {"da", packet(PKT_DROP, i16{0}, i16{1})},
        {"db3\r", packet(PKT_DROP, i16{1}, i16{3})},
        {"db ", packet(PKT_DROP, i16{1}, i16{5})},
        {"db\e", packet(PKT_DROP, i16{1}, i16{0})},
        {"di", packet(PKT_DROP, i16{8}, i16{30})},
        {"dIy7\r", packet(PKT_DROP, i16{8}, i16{7})},
        {"d/m7\r", packet(PKT_DROP, i16{36}, i16{7})},
        {"k/my", packet(PKT_DESTROY, i16{36}, i16{20})},
        {"kb\e", ""},
        {"tm", packet(PKT_TAKE_OFF, i16{36})},
        {"tMy4\r", packet(PKT_TAKE_OFF_AMT, i16{36}, i16{4})},
        {"tMy\e", ""},
    });

    c_cfg.whole_ammo_stack = false;
    // For this version even the capital letter sends the plain packet, without an amount.
    server_version = {4, 4, 7, 0};
    expect_sent({{"di2\r", packet(PKT_DROP, i16{8}, i16{2})}, {"tMy", packet(PKT_TAKE_OFF, i16{36})}});
}

TEST_F(ItemCommands, DestroyingIsConfirmed) {
    c_cfg.no_verify_destroy = false;
    keys("kb2\r");
    EXPECT_EQ(row(0), "Really destroy 2 of your 5 Potions? [y/N]");
    // Enter takes the default, No. Then the command starts over, with a for the whole stack, so
    // the question no longer says "2 of your".
    keys("\rkba");
    EXPECT_EQ(row(0), "Really destroy 5 Potions? [y/N]");
    // Just one packet has arrived, so the refused question sent nothing.
    expect_sent({{"y", packet(PKT_DESTROY, i16{1}, i16{5})}});

    c_cfg.no_verify_destroy = true;
    expect_sent({{"ka", packet(PKT_DESTROY, i16{0}, i16{1})}});
}

TEST_F(ItemCommands, AllInOneGoesByTheClass) {
    expect_sent({
        {"/a", packet(PKT_EAT, i16{0})},
        {"/b", packet(PKT_QUAFF, i16{1})},
        {"/c", packet(PKT_READ, i16{2})},
        {"/d", packet(PKT_USE, i16{3})},
        {"/e4", packet(PKT_AIM, i16{4}, 4)},
        {"/g4", packet(PKT_ZAP_DIR, i16{6}, 4)},
        {"/h", packet(PKT_FILL, i16{7})},
        {"/i", packet(PKT_WIELD, i16{8})},
        {"/j", packet(PKT_FILL, i16{9})},
        {"/k6", packet(PKT_SPIKE, 6)},
        {"//g", packet(PKT_ACTIVATE, i16{30})},
    });
    // With a light worn the torch served as fuel; with none it is wielded instead.
    inventory[INVEN_LITE] = {};
    expect_sent({{"/j", packet(PKT_WIELD, i16{9})}});
}

TEST_F(ItemCommands, AllInOnePrefersALearnedSkillToActivating) {
    // Ties skill 9 to the rune's tval. At a value of 0 the skill is not learned yet, so the rune
    // is activated as usual.
    s_info[9] = {.action_mkey = 77, .flags1 = SKF1_NEEDS_ITEM, .tval = TV_RUNE};
    expect_sent({{"/l", packet(PKT_ACTIVATE, i16{11})}});
    p_ptr->s_info[9].value = 1000;
    keys("/l");
    // Compares only the start of the packet; more fields may follow the skill's number.
    EXPECT_THAT(server.received(), StartsWith(packet(PKT_ACTIVATE_SKILL, 77)));
}

TEST_F(ItemCommands, TheRulesAreAppliedOnRequest) {
    inventory_name[4] = "a Wand {average} {old}";
    auto_inscription_rules[0] = {"Wand", "@a1"};
    // Without the option the client matches the rule against the name itself and sends the
    // finished inscription, even over an existing one. With it, only the slot is sent.
    c_cfg.auto_inscribe = false;
    expect_sent({{"He", packet(PKT_INSCRIBE, i16{4}, "@a1")}});
    c_cfg.auto_inscribe = true;
    expect_sent({{"Ha", packet(PKT_AUTOINSCRIBE, i16{0})}});
}

TEST_F(ItemCommands, SayWhatIsMissing) {
    // The flask is still in the pack, but without a worn light the command ends before asking for
    // fuel.
    inventory[INVEN_LITE] = {};
    keys("F");
    EXPECT_EQ(row(0), "You are not wielding a light source.");
    keys("b");
    EXPECT_EQ(row(0), "You have no books that you can read.");
}

} // namespace
