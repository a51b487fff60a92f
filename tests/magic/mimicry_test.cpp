/*
 * Checks the mimicry menu, action 3, whose first four letters are fixed entries and whose later
 * ones are the innate powers that the player has. Keys go through the shared Caster fixture, and
 * the number in the packet tells which entry was meant. Forms are sent as 20000 plus the monster's
 * number. The server's version decides how powers are numbered, who asks for the direction, and
 * whether an immunity can be preferred.
 */
#include "casting.h"
#include "lore/lists.h"

namespace {

class Mimic : public Caster {
protected:
    Mimic() {
        learn(1, 3);
        // A power is sent as 3 + 32 * word + bit. INT32_MIN is bit 31 of the second word, so
        // Paralyze is 3 + 32 + 31 = 66, and bit 4 of the third word gives 3 + 64 + 4 = 71.
        p_ptr->innate_spells = {0b10001, INT32_MIN, 0b10000}; // Shriek, Arrow, Paralyze, Blink
        c_cfg.other_query_flag = false;
    }
};

TEST_F(Mimic, PowersAreAimedHereOnNewServers) {
    expect_castings({{"a", activation(3, 0, 0)},
                     {"b", activation(3, 0, 1)},
                     {"e", activation(3, 0, 3)},
                     {"f6", activation(3, 0, 7, 6)},
                     {"f\e", ""},
                     {"@paralyze\r2", activation(3, 0, 66, 2)},
                     {"i@Heal\rh", activation(3, 0, 71)}});
}

TEST_F(Mimic, OldServersGetThePowersUnaimedAndOneHigher) {
    server_version = {4, 4, 5, 10};
    expect_castings({{"e", activation(3, 0, 4)}, {"f", activation(3, 0, 8)}});
}

TEST_F(Mimic, TheNextFormMayNeedConfirming) {
    c_cfg.other_query_flag = true;
    // Only the entry for the next form asks; n drops it, and b goes out without a question.
    expect_castings({{"an", ""}, {"ay", activation(3, 0, 0)}, {"b", activation(3, 0, 1)}});
}

TEST_F(Mimic, AFormIsChosenByNumberOrName) {
    // The highest form accepted is 2767, sent as 22767. 4294967297 is 2^32 + 1, which would turn
    // into 1 if it were cut to 32 bits. Names fail here because the monster list is still empty.
    expect_castings({{"c0\r", activation(3, 0, 20000)},
                     {"c2767\r", activation(3, 0, 22767)},
                     {"c2768\r", ""},
                     {"c4294967297\r", ""},
                     {"c\r", ""},
                     {"cMarsh newt\r", ""}});
    EXPECT_EQ(last_message(), "Cannot specify monster by name: File lib/game/r_info.txt not found!");

    monster_list = {{12, "Marsh newt king"}, {34, "Marsh newt"}};
    // Case is ignored but the whole name must match, so the longer "Marsh newt king" ahead of it
    // is not taken and "Marsh" finds nothing.
    expect_castings({{"c@marsh NEWT\r", activation(3, 0, 20034)}, {"cMarsh\r", ""}});
    EXPECT_EQ(last_message(), "Form not found. Make sure the file lib/game/r_info.txt is up to date.");
}

TEST_F(Mimic, AnImmunityIsPreferredOnlyOnServersThatKnowOfIt) {
    // The preferred immunity travels in the direction field, and the form stays at 20000.
    expect_castings({{"da", activation(3, 0, 20000, 1)}, {"d@water\r", activation(3, 0, 20000, 8)}, {"d\e", ""}});

    server_version = {4, 4, 9, 1};
    expect_castings({{"d", ""}});
    EXPECT_EQ(last_message(), "Server version too old - this feature is not available.");
}

TEST_F(Mimic, TheListGoesOnInASecondColumn) {
    // Seventeen powers after the four fixed entries run from e to u. Rows 6 to 21 hold sixteen of
    // them, so u opens the second column on row 6.
    p_ptr->innate_spells = {0x1FFFF, 0, 0};
    p_ptr->stat_ind[A_INT] = -7;
    activate();
    keys("*");
    EXPECT_EQ(row(0), "(Powers a-u, *=List, @=Name, ESC=exit) use which power?");
    EXPECT_EQ(row_from(13, 1), "    Name                Fail% Cost");
    EXPECT_EQ(row_from(13, 6), " e) Shriek                  1  2  u) Breathe Confusion      62 10");
    EXPECT_EQ(row_from(13, 9), " h) Fire Rocket            99 60");
    EXPECT_EQ(row_from(13, 21), " t) Breathe Darkness       50 10");
}

TEST_F(Mimic, PowersBeyondTheListAreReachedByName) {
    // With 96 powers there are more than the letters can reach, but a name still finds them: 81 is
    // 3 + 64 + 14, bit 14 of the third word.
    p_ptr->innate_spells = {-1, -1, -1};
    expect_castings({{"*@Cause Amnesia\r4", activation(3, 0, 81, 4)}});
}

} // namespace
