/*
 * Checks how a skill is activated, from the menu of actions down to the packet that the server
 * receives. A test teaches skills with learn(), fills the pack with give(), and types keys that
 * answer the prompts for an item, a spell or a direction. The packet carries the action's number
 * and those answers; a cancelled or impossible activation sends none. Keys that a prompt does not
 * offer are often mixed in, to show that they are passed over.
 */
#include "casting.h"
#include "magic/realm_spells.h"
#include "model/spells.h"

namespace {

TEST_F(Caster, EveryMenuSpeaksToOldAndNewServers) {
    // The menus run against both versions with the same setup. The mimicry menu, 3, is where they
    // differ: the old server gets power 8 without a direction, the new one gets 7 with direction
    // 1, and preferring an immunity sends nothing to the old one.
    const version_type old_server{4, 4, 0}, new_server{4, 5, 8};
    p_ptr->melee_techniques = p_ptr->ranged_techniques = 0b10;
    p_ptr->innate_spells = {0b10000, 0, 0}; // Arrow, which is aimed
    spell_info[1][0] = {"a) Bless", "b) Mend"};
    give(0, 91, "a Prayer Book");
    give(1, TV_TRAP_KIT, "a Sling Trap", 1, 1);
    give(2, TV_SHOT, "a Pebble");

    const struct {
        int mkey;
        uint32_t flags;
        Casting on_old, on_new;
    } menus[] = {
        {13, SKF1_HARDCODED_MENU, {"c", activation(13, 2, 0)}, {"c", activation(13, 2, 0)}},
        {5, SKF1_HARDCODED_MENU, {"a", activation(5, 0, 1)}, {"a", activation(5, 0, 1)}},
        {6, SKF1_HARDCODED_MENU, {"a", activation(6, 0, 1)}, {"a", activation(6, 0, 1)}},
        {18, SKF1_HARDCODED_MENU, {"7", activation(18, 0, 0, 7)}, {"7", activation(18, 0, 0, 7)}},
        {12, SKF1_HARDCODED_MENU, {"bbdc3", activation(12, 2, 0x0804, 3)}, {"bbdc3", activation(12, 2, 0x0804, 3)}},
        {10, SKF1_HARDCODED_MENU, {"bc", activation(10, 1, 2)}, {"bc", activation(10, 1, 2)}},
        {3, SKF1_HARDCODED_MENU, {"e", activation(3, 0, 8)}, {"e1", activation(3, 0, 7, 1)}},
        {3, SKF1_HARDCODED_MENU, {"d", ""}, {"dc", activation(3, 0, 20000, 3)}},
        {2, SKF1_REALM_BOOK, {"ab", activation(2, 0, 1)}, {"ab", activation(2, 0, 1)}},
        {40, SKF1_NEEDS_DIRECTION, {"9", activation(40, -1, 0, 9)}, {"9", activation(40, -1, 0, 9)}},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.mkey);
        learn(1, menu.mkey, menu.flags, 91);
        server_version = old_server;
        expect_castings({menu.on_old});
        server_version = new_server;
        expect_castings({menu.on_new});
    }
}

TEST_F(Caster, TheMenuListsEachActionOnce) {
    start(do_cmd_activate_skill);
    EXPECT_EQ(last_message(), "You don't have any activable skills.");

    // Skills 2 and 3 share action 40, so it is listed once, under the first of them. Skill 4 loses
    // its value below, which hides action 41.
    learn(2, 40, 0);
    learn(3, 40, 0);
    learn(4, 41, 0);
    learn(5, 42, 0);
    p_ptr->s_info[4].value = 0;
    start(do_cmd_activate_skill);
    keys("*");
    EXPECT_EQ(row(0), "Select a skill (a-b), * to list, @ to select by name/No., +/- to scroll:");
    EXPECT_EQ(row_from(20, 2), "  a- 40) Action 2");
    EXPECT_EQ(row_from(20, 3), "  b- 42) Action 5");

    // The c lies outside a-b and is ignored, and a capital B counts as b. Afterwards the menu must
    // have wiped its prompt and its list.
    type("cB");
    EXPECT_EQ(server.received(), activation(42, -1, 0));
    EXPECT_EQ(row(0), "");
    EXPECT_EQ(row_from(20, 2), "");
}

TEST_F(Caster, TheMenuScrollsByTwenty) {
    for (int skill = 1; skill <= 22; skill++) learn(skill, 100 + skill, 0);
    start(do_cmd_activate_skill);
    // These keys end on the second page, which holds skills 21 and 22. Row 10 has to be empty
    // there, or entries of the longer first page would still be showing.
    keys("*-++");
    EXPECT_THAT(row(0), StartsWith("Select a skill (a-b)"));
    EXPECT_EQ(row_from(20, 2), "  a-121) Action 21");
    EXPECT_EQ(row_from(20, 10), "");
    type("cb");
    EXPECT_EQ(server.received(), activation(122, -1, 0));
}

TEST_F(Caster, TheMenuFindsAnActionOfAWholePointByNameOrNumber) {
    learn(2, 40, 0);
    learn(3, 41, 0);
    learn(4, 0, 0);
    // A value of 1000 is one whole point, so 999 keeps action 41 out of reach even by its number.
    // Skill 4 has no action, and "@0" must not find it. Names must match in upper and lower case
    // here.
    p_ptr->s_info[3].value = 999;
    for (const Casting& casting : {Casting{"@Action 2\r", activation(40, -1, 0)},
                                   {"@40\r", activation(40, -1, 0)},
                                   {"@41\r@action 2\r@0\r@\e", ""}}) {
        start(do_cmd_activate_skill);
        keys(casting.keys);
        ASSERT_FALSE(waiting());
        EXPECT_EQ(server.received(), casting.sent);
    }
}

TEST_F(Caster, ARequestWaitsUntilTheMenuCloses) {
    learn(1, 40, 0);
    start(do_cmd_activate_skill);
    // The server asks for a direction while the menu is open. The menu must keep the keys until it
    // closes, and only then does the 4 answer the request.
    server.send(PKT_DIRECTION);
    keys("**");
    EXPECT_THAT(row(0), StartsWith("Select a skill"));
    keys("\e4");
    EXPECT_EQ(server.received(), packet(PKT_DIRECTION, 4));
}

TEST_F(Caster, APlainActionAsksForWhatItNeeds) {
    give(0, TV_FOOD, "a Loaf");
    give(1, TV_FLASK, "a Flask");
    learn(1, 40, SKF1_NEEDS_ITEM | SKF1_NEEDS_DIRECTION, TV_FLASK);
    // The loaf under a is not a flask, so a is passed over; b picks slot 1, sent in the book
    // field, and 8 is the direction. Escape at either prompt sends nothing. When the caller names
    // item 5, only the direction is asked for.
    expect_castings({{"ab8", activation(40, 1, 0, 8)}, {"b\e", ""}, {"\e", ""}});
    expect_castings({{"2", activation(40, 5, 0, 2)}}, 5);
}

TEST_F(Caster, AnUnknownBuiltInMenuApologises) {
    learn(1, 99);
    expect_castings({{"", ""}});
    EXPECT_EQ(last_message(), "Very sorry, you need more recent client.");
}

TEST_F(Caster, StancesAndBreath) {
    learn(1, 13);
    expect_castings({{"dc", activation(13, 2, 0)}, {"\e", ""}});
    learn(1, 18);
    expect_castings({{"3", activation(18, 0, 0, 3)}, {"\e", ""}});
}

TEST_F(Caster, TechniquesAreSentByTheirBit) {
    // Letters count the techniques held, but the packet carries the bit number. 0x8005 has bits 0,
    // 2 and 15, so b sends 2. An empty name takes the first technique, and after a name that is
    // not found another can be typed, in any case of letters.
    p_ptr->melee_techniques = 0x8005;
    p_ptr->ranged_techniques = 0x0018;
    learn(1, 5);
    expect_castings(
        {{"b", activation(5, 0, 2)}, {"@\r", activation(5, 0, 0)}, {"@Taunt\r@instant cloak\r", activation(5, 0, 15)}});
    learn(1, 6);
    expect_castings({{"b", activation(6, 0, 4)}});

    activate();
    keys("*");
    EXPECT_EQ(row(0), "(Techniques a-b, *=List, @=Name, ESC=exit) use which technique?");
    EXPECT_EQ(row_from(20, 1), "     Name");
    EXPECT_EQ(row_from(20, 3), "b) Barrage");
    keys("\e");

    p_ptr->ranged_techniques = 0;
    activate();
    type("a");
    EXPECT_EQ(row(0), "No techniques available - ESC=exit");
}

TEST_F(Caster, ARunespellIsComposedStepByStep) {
    give(0, TV_SHIELD, "a spare Shield");
    give(INVEN_ARM, TV_SHIELD, "a Shield");
    give(INVEN_LEFT, TV_RING, "a Ring");
    learn(1, 12);
    // The book field collects the elements: a and e give 0x01 and 0x10, together 0x11. Next, d
    // sets 0x08 in the high byte of the spell and a sets 0x01 in the low byte, which makes 0x0801,
    // and 6 is the direction. In "bbhb" the repeated b adds no element. The fourth case asks for
    // an item as well, sent as 25.
    expect_castings({{"aeda6", activation(12, 0x11, 0x0801, 6)},
                     {"bbhb", activation(12, 0x02, 0x8002)},
                     {"zf\rjazf", activation(12, 0x20, 0x0120)},
                     {"a\eagdb", activation(12, 0x01, 0x0140, 0, 25)},
                     {"aqag\e", ""},
                     {"abda\e", ""},
                     {"\r", ""},
                     {"g", ""},
                     {"abi", ""},
                     {"ab1", ""},
                     {"abah", ""}});
}

TEST_F(Caster, TheElementListMarksWhatIsChosen) {
    c_cfg.always_show_lists = true;
    learn(1, 12);
    activate();
    keys("b");
    // The list stays open after b is pressed, and the chosen element changes colour while a keeps
    // its own.
    EXPECT_EQ(row_from(13, 3), "b) Darkness");
    EXPECT_EQ(colour(13, 3), TERM_L_UMBER);
    EXPECT_EQ(colour(13, 2), TERM_L_GREEN);
}

TEST_F(Caster, ATrapKitTakesItsOwnKindOfLoad) {
    learn(1, 10);
    expect_castings({{"", ""}});
    EXPECT_EQ(last_message(), "You have no trapping kits.");

    give(0, TV_TRAP_KIT, "an Arrow Trap", 1, 2);
    give(1, TV_TRAP_KIT, "a Device Trap", 1, 6);
    give(2, TV_TRAP_KIT, "a Strange Trap", 1, 0);
    give(3, TV_SHOT, "a Pebble");
    give(4, TV_ARROW, "an Arrow");
    // The arrow trap refuses the pebble under d and takes the arrow under e. The device trap finds
    // no load at all and ends at once, so it comes last to leave its message for the check below.
    // A kit of unknown type reports that, yet still accepts the pebble.
    expect_castings({{"ade", activation(10, 0, 4)}, {"a\e", ""}, {"b", ""}});
    EXPECT_EQ(last_message(), "You have nothing to load that trap with.");
    expect_castings({{"d", activation(10, 2, 3)}}, 2);
    EXPECT_EQ(last_message(), "Unknown trapping kit type!");
}

TEST_F(Caster, AFailedTrapOrSchoolSpellStopsASafeMacro) {
    for (const int mkey : {10, 11}) {
        learn(1, mkey, mkey == 10 ? SKF1_HARDCODED_MENU : 0u);
        for (const bool safe : {true, false}) {
            c_cfg.safe_macros = safe;
            start(do_cmd_activate_skill);
            // The a starts an action that fails for want of a kit or a book. With safe macros the
            // 4 is thrown away with the rest of the input; without them it becomes a walk to the
            // west.
            keys("a4");
            EXPECT_EQ(server.received(), safe ? "" : packet(PKT_WALK, 4)) << mkey;
        }
    }
}

TEST_F(Caster, ARealmBookOffersTheSpellsThatAreKnown) {
    learn(1, 2, SKF1_REALM_BOOK, 91);
    expect_castings({{"", ""}});
    EXPECT_EQ(last_message(), "You have no books that you can cast from.");

    // The third spell is marked unknown, so the prompt offers a-b and c is refused, though the
    // list still shows it. The empty book has no spells and ends the activation at once.
    spell_info[1][2] = {"a) Bless", "b) Mend", "c) Smite   unknown"};
    give(0, 91, "an Empty Book", 1, 200);
    give(1, 91, "a Prayer Book", 1, 2);
    expect_castings({{"bcb", activation(2, 1, 1)}, {"bB", activation(2, 1, 1)}, {"b\e", ""}, {"a", ""}});

    activate(1);
    keys("*");
    EXPECT_EQ(row(0), "(Spells a-b, *=List, ESC=exit) Cast which spell?");
    EXPECT_EQ(row_from(20, 1), "     Name                          Lv Mana Fail");
    EXPECT_EQ(row_from(20, 4), "c) Smite   unknown");
}

TEST_F(Caster, AGhostUsesPowersWithoutABook) {
    p_ptr->ghost = 1;
    // Powers of a ghost need neither a skill nor a book, and they go out in a packet of their own
    // with the index of the power.
    spell_info[7][0] = {"a) Fade", "b) Wail"};
    start(do_ghost);
    EXPECT_EQ(row(0), "(Powers a-b, *=List, ESC=exit) Use which power?");
    keys("b");
    EXPECT_EQ(server.received(), packet(PKT_GHOST, i16{1}));
}

} // namespace
