/*
 * Checks how item, equipment and skill packets end up in the client's tables. item_head builds the
 * start that all item layouts share, and the tests add the tails that differ by server version.
 * The slot letter picks the index, counted from 'a', and a letter out of range throws away
 * whatever else is buffered. PKT_INVENTORY_REVISION serves as a probe, because the client echoes
 * it when it gets that far.
 */
#include "model/player.h"
#include "model/spells.h"
#include "receive/receiving.h"

namespace {

/// What all layouts begin with: three green items of class 70, kind 9, 1.5 lb each, with a pval of -2.
std::string item_head(int code, char letter) {
    return packet(code, letter, TERM_GREEN, i16{15}, i16{3}, 70, 9, i16{-2});
}

// The tail is that of the newer layout: a 16-bit name1, the uses_dir byte and the name.
std::string equipment(char letter, std::string_view name) {
    return item_head(PKT_EQUIP, letter) + packet(i16{0}, 0, name);
}

} // namespace

TEST_F(Receiving, ReadsAnItemInEveryLayoutAndZeroesWhatItLacks) {
    const std::string extras = "\1\2\3\4\5\6\7\10\11";
    const std::string long_name(120, 'n');
    const struct {
        version_type version;
        int code;
        std::string tail;
        int name1, uses_dir, xtra9;
        size_t name_length;
    } cases[]{
        {{4, 5, 8}, PKT_INVEN_WIDE, packet(i16{77}, raw{extras}, long_name), 77, 0, 9, 120},
        {{4, 5, 8}, PKT_INVEN, packet(i16{77}, 1, long_name), 77, 1, 0, 120},
        {{4, 5, 2}, PKT_INVEN_WIDE, packet(raw{extras}, long_name), 0, 0, 9, 120},
        {{4, 5, 2}, PKT_INVEN, packet(1, long_name), 0, 1, 0, 120},
        {{4, 4, 5, 10}, PKT_INVEN, packet(long_name), 0, 0, 0, 120},
        {{4, 4, 4, 2}, PKT_INVEN, std::string(80, 'n'), 0, 0, 0, 79},
    };
    for (const auto& c : cases) {
        server_version = c.version;
        trickle(raw{item_head(c.code, 'x') + c.tail});
        // Letter 'x' is index 23 in all cases, so values left by the case before, such as 77 or 9,
        // would show up if a missing field were not zeroed.
        const object_type& item = inventory[23];
        EXPECT_THAT((std::array<int, 9>{item.attr, item.weight, item.number, item.tval, item.sval, item.pval,
                                        item.name1, item.uses_dir, item.xtra9}),
                    ElementsAre(TERM_GREEN, 15, 3, 70, 9, -2, c.name1, c.uses_dir, c.xtra9));
        EXPECT_EQ(inventory_name[23].size(), c.name_length);
    }
}

TEST_F(Receiving, TakesTheInscriptionMarkOutOfTheName) {
    const auto name = [&](std::string_view text) {
        server.send_bytes(item_head(PKT_INVEN, 'a') + packet(i16{0}, 0, text));
    };
    // The mark is \373 and a byte one larger than the length, here 6 for the five characters of
    // "@a1!k". Both are cut out, and 12 is the offset of the text just after the brace.
    name("a Red Wand {\373\006@a1!k}");
    EXPECT_EQ(inventory_name[0], "a Red Wand {@a1!k}");
    EXPECT_EQ(inventory_inscription[0], 12);
    EXPECT_EQ(inventory_inscription_len[0], 5);

    // The mark may be the very last byte, with no length behind it. It must go without anything
    // being read past the end.
    name("cut off\373");
    EXPECT_EQ(inventory_name[0], "cut off");
    name("plain");
    EXPECT_EQ(inventory_inscription[0], 0);
}

TEST_F(Receiving, NamesEmptyEquipmentSlots) {
    server.send_bytes(equipment('a', "(nothing)") + equipment('b', "(nothing)") + equipment('n', "(nothing)"));
    EXPECT_EQ(inventory_name[INVEN_ARM], "(weapon / shield)");
    EXPECT_EQ(inventory_name[INVEN_TOOL], "(tool)");

    // With the first slot unavailable, the empty arm slot can take a shield alone, and its text
    // says so.
    server.send_bytes(equipment('a', "(unavailable)") + equipment('b', "(nothing)"));
    EXPECT_EQ(inventory_name[INVEN_ARM], "(shield)");
}

TEST_F(Receiving, AnImpossibleSlotLetterDropsWhatIsBuffered) {
    const std::string revision = packet(PKT_INVENTORY_REVISION, i32{5});
    // Equipment letters end at 'n' and inventory letters at 'x', so 'o' and 'y' are the first ones
    // too far. The missing echo shows that the revision behind them was dropped too.
    server.send_bytes(equipment('o', "a Cloak") + revision);
    server.send_bytes(item_head(PKT_INVEN, 'y') + packet(i16{0}, 0, "a Cloak") + revision);
    EXPECT_THAT(server.received(), IsEmpty());
    EXPECT_THAT(inventory_name, testing::Each(""));

    // The connection stays usable: the next packets are read in step and the revision is echoed
    // again.
    trickle(PKT_FLOOR, 70);
    trickle(raw{revision});
    EXPECT_EQ(server.received(), revision);
}

TEST_F(Receiving, StoresSkillsSpellsAndTechniques) {
    // The flags use the highest bit, which must survive as an unsigned value.
    trickle(PKT_SKILL_INIT, i16{4}, i16{-1}, i16{2}, i16{11}, i32{0x80000000}, 111, "Magic", "Casts.", "Cast a spell");
    const skill_type& skill = s_info[4];
    EXPECT_EQ(std::tie(skill.father, skill.order, skill.action_mkey, skill.flags1, skill.tval, skill.action_desc),
              std::tuple(-1, 2, 11, 0x80000000, 111, "Cast a spell"));

    const skill_player& standing = p_ptr->s_info[4];
    // action_mkey belongs to the shared skill table and the rest to the player, yet PKT_SKILL_MOD
    // updates both.
    const auto state = [&] {
        return std::array<int, 5>{standing.value, standing.mod, standing.dev, standing.flags1, skill.action_mkey};
    };
    trickle(PKT_SKILL_MOD, i32{4}, i32{1500}, i32{700}, i32{1}, 0, i32{12});
    // A dev of -1 leaves the stored value alone, so the 1 from the packet before remains.
    trickle(PKT_SKILL_MOD, i32{4}, i32{2200}, i32{700}, i32{-1}, 4, i32{12});
    EXPECT_THAT(state(), ElementsAre(2200, 700, 1, 4, 12));

    server_version = {4, 4, 4, 1};
    // The old layout has full integers before and after the key, here 256 and 1, and flags1 comes
    // out as 5.
    trickle(PKT_SKILL_MOD, i32{4}, i32{9}, i32{8}, i32{2}, i32{256}, i32{13}, i32{1});
    EXPECT_THAT(state(), ElementsAre(9, 8, 2, 5, 13));

    trickle(PKT_SKILL_POINTS, i32{6});
    trickle(PKT_TECHNIQUE_INFO, i32{3}, i32{16});
    trickle(PKT_SPELL_INFO, i32{1}, i32{2}, i32{3}, i16{16}, i16{7}, i16{8}, "Spark");
    EXPECT_EQ(std::tie(p_ptr->skill_points, p_ptr->melee_techniques, p_ptr->ranged_techniques), std::tuple(6, 3, 16));
    EXPECT_THAT(p_ptr->innate_spells, ElementsAre(1, 2, 3));
    EXPECT_EQ(spell_info[16][7][8], "Spark");
}
