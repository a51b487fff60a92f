/*
 * Sets up a character's state in memory, has it dumped to a file and compares passages of the text
 * exactly, blank lines included. dump() writes to the same name each time, so a second call shows
 * the state of that moment.
 */
#include "files/character_dump.h"

#include "model/messages.h"
#include "model/server.h"
#include "model/uniques.h"
#include "support/rig.h"
#include "term/saved_screens.h"

namespace {

class CharacterDump : public Playing {
protected:
    std::string dump() {
        EXPECT_TRUE(file_character("dump.txt"));
        return file_text("user/dump.txt").value_or("");
    }
};

TEST_F(CharacterDump, TellsAllAboutTheCharacter) {
    server_name = "example";
    p_ptr->history[0] = "You were found in a barrel.";
    give(0, TV_FOOD, "a Ration");
    // An item without a type is an empty slot: the inventory leaves out b) but does not move the
    // later letters up. Empty equipment slots, such as m), are listed.
    give(1, 0, "(nothing)");
    give(2, TV_POTION, "a Potion");
    give(INVEN_TOOL, TV_TOOL, "a Shovel");
    // \377r is a colour code, which must not reach the file.
    c_message_add("You \377rdie.");
    r_unique[7] = UNIQUE_ASSISTED;
    r_unique_name[7] = "Old Moss";

    const std::string text = dump();
    EXPECT_THAT(text, StartsWith("  [Quellor 4.5.8 @ example Character Dump]\n\n Name        : Tester "));
    EXPECT_THAT(text, HasSubstr("You were found in a barrel."));
    EXPECT_THAT(text, HasSubstr("\n\n  [Skill Chart]\n"));
    EXPECT_THAT(text, HasSubstr("\nm) \nn) a Shovel\n\n\n"
                                "  [Character Inventory]\n\na) a Ration\nc) a Potion\n\n\n"
                                "  [Last Messages]\n\n\nYou die.\n\n\n"
                                "  [Surroundings]\n\n"));
    EXPECT_THAT(text, EndsWith("  [Unique Monsters]\n\nYou have not slain any unique monsters yourself.\n"
                               "You have assisted in slaying Old Moss.\n\n\n"));
    EXPECT_EQ(last_message(), "Character dump successful.");

    // A kill of one's own replaces both earlier lines, the one about no kills and the one about
    // assisting.
    r_unique[7] = UNIQUE_SLAIN;
    EXPECT_THAT(dump(), EndsWith("  [Unique Monsters]\n\nYou have slain Old Moss.\n\n\n"));
}

TEST_F(CharacterDump, TheSurroundingsAreTheMapWhateverCoversIt) {
    Term_putstr(13, 1, -1, TERM_WHITE, "#.@.#");
    // The row is padded to the full width: 13 + 5 + 62 = 80 columns.
    const std::string surroundings =
        "  [Surroundings]\n\n" + std::string(13, ' ') + "#.@.#" + std::string(62, ' ') + "\n";
    EXPECT_THAT(dump(), HasSubstr(surroundings));

    Term_save();
    Term_save();
    keys("Pe"); // and now no further screen can be saved
    EXPECT_THAT(dump(), HasSubstr(surroundings));
    pass_time(100ms);
    EXPECT_EQ(row(2), "     You are not in a guild.");
    // The dump had to get at the map beneath the open screens; that screen and the depth of 4 show
    // that it put everything back.
    EXPECT_EQ(screen_icky, 4);
}

TEST_F(CharacterDump, AFailureIsNotCalledASuccess) {
    EXPECT_FALSE(file_character("no/such/folder"));
    EXPECT_EQ(last_message(), "Character dump failed!");
}

} // namespace
