/*
 * Drives the school spell menus and the browser with typed keys, on top of a small Lua script that
 * defines five spells and two books. The menus ask the script for names, counts and needs, and a
 * finished choice ends as one activation packet. Each pair given to expect_castings holds the keys
 * and the packet they should produce, with an empty string where nothing may be sent. The script
 * must be loaded before any menu opens, which the fixture's constructor sees to.
 */
#include "magic/school_spells.h"

#include "casting.h"
#include "script/host.h"
#include "term/saved_screens.h"

namespace {

// The pack's first two slots hold a book each; spell 3 is too hard.
constexpr std::string_view spell_script = R"(
names = {"Manathrust I", "Manathrust II", "Manathrust III", "Blink", "Say \"Hi\" \\"}
books = {{1, 3, 4}, {2, 4, 5}}

function get_spellname_in_book(slot, position) return names[books[slot + 1][position] or 0] or "" end
function find_spell(name)
    for spell = 1, 5 do
        if names[spell] == name then return spell end
    end
    return -1
end
function is_ok_spell(player, spell) if spell == too_hard then return 0 else return 1 end end
too_hard = 3

function book_spells_num2(slot, sval) return sval end
function spell_x2(slot, sval, pval, position) return books[slot + 1][position + 1] end
function print_book2(player, slot, sval, pval)
    c_prt(1, "Book " .. slot .. " " .. sval .. " " .. pval, 1, 20)
    return 5
end
function print_spell_desc(spell, row) c_prt(1, "About " .. names[spell], row + spell, 20) end

function pre_exec_spell_dir(spell) if spell < 4 then return 1 else return 0 end end
function pre_exec_spell_extra(spell) __pre_exec_extra = 77 if spell == 5 then return 1 else return 0 end end
function pre_exec_spell_item(spell) __pre_exec_item = 9 if spell == 5 then return 1 else return 0 end end
)";

class SchoolCaster : public Caster {
protected:
    SchoolCaster() {
        init_lua();
        exec_lua(spell_script);
        learn(1, 11, 0);
        // The last argument is the book's sval, which the script returns as the number of spells,
        // so each book offers the letters a to c. Lua tables count from 1, hence slot 0 reads
        // books[1].
        give(0, TV_SCHOOL_BOOK, "a Primer", 1, 3);
        give(1, TV_SCHOOL_BOOK, "a Treatise", 1, 3);
    }
};

TEST_F(SchoolCaster, TheScriptsSayWhatASpellNeeds) {
    // The first letter picks the book and the second the spell. Spell 1 needs a direction, so 6
    // follows. In "adc" the d lies past the third spell and is passed over, and c gives spell 4,
    // which needs nothing more. Spell 5 takes its item 9 and extra value 77 from the globals its
    // script functions set.
    expect_castings({{"aa6", activation(11, 0, 1, 6, -1)},
                     {"aa\e", ""},
                     {"adc", activation(11, 0, 4, -1, -1)},
                     {"bc", activation(11, 1, 5, -1, 9, 77)}});
    // With the slot already given there is no book to choose, so the single letter b is the spell:
    // the second entry of book 1, spell 4.
    expect_castings({{"b", activation(11, 1, 4, -1, -1)}}, 1);

    server_version = {4, 4, 0};
    expect_castings({{"aa6", activation(11, 0, 1, 6, -1)}});
}

TEST_F(SchoolCaster, ANameFindsTheHighestRankThatCanBeCast) {
    // Rank III is too hard, so Enter alone and "man" both settle for rank II, although it lies in
    // the other book. A full name keeps its own rank and ignores case. "Bli" is no such short form
    // and finds nothing. The quotes and backslash in the fifth name would break a Lua call that
    // pasted them in unescaped.
    expect_castings({{"@\r6", activation(11, 1, 2, 6, -1)},
                     {"@man\r6", activation(11, 1, 2, 6, -1)},
                     {"@manathrust i\r6", activation(11, 0, 1, 6, -1)},
                     {"@blink\r", activation(11, 0, 4, -1, -1)},
                     {"@Bli\r\e", ""},
                     {"@Say \"Hi\" \\\r", activation(11, 1, 5, -1, 9, 77)},
                     {"aa6", activation(11, 0, 1, 6, -1)}});

    exec_lua("too_hard = 0");
    expect_castings({{"@\r6", activation(11, 0, 3, 6, -1)}});
}

TEST_F(SchoolCaster, ASpellThatIsTooHardIsRefused) {
    // A rank that is spelled out does not fall back to a lower one.
    expect_castings({{"@Manathrust III\r", ""}});
    EXPECT_EQ(last_message(), "You may not cast that spell.");
    // The refused b leaves the menu open, so c can still choose Blink.
    expect_castings({{"abc", activation(11, 0, 4, -1, -1)}});
}

TEST_F(SchoolCaster, AnUpperCaseLetterDescribesWithoutChoosing) {
    inventory[0].pval = 42;
    activate(0);
    keys("AC");
    EXPECT_EQ(row(0), "(Spells a-c, Descs A-C, *=List, ESC=exit) Cast which spell?");
    // The script's own line shows the slot, sval and pval it was handed.
    EXPECT_EQ(row_from(20, 1), "Book 0 3 42");
    // print_book2 returns row 5 and a description goes to that row plus the spell number: row 6
    // for A, row 9 for C. The second description must wipe the first.
    EXPECT_EQ(row_from(20, 6), "");
    EXPECT_EQ(row_from(20, 9), "About Blink");
    keys("\e");
    EXPECT_EQ(screen_icky, 0);
    EXPECT_EQ(server.received(), "");
}

TEST_F(SchoolCaster, WithoutABookNothingIsCast) {
    for (int slot : {2, 38, 1000}) expect_castings({{"", ""}}, slot);

    inventory = {};
    expect_castings({{"", ""}});
    EXPECT_EQ(last_message(), "You have no book to cast from.");
}

TEST_F(SchoolCaster, TheBrowserDescribesOneSpellAtATime) {
    start([] { browse_school_spell(1, 3, 0); });
    EXPECT_EQ(row(0), "(Spells a-c, ESC=exit) which spell?");
    keys("a");
    EXPECT_EQ(row_from(20, 7), "About Manathrust II");
    keys("B");
    EXPECT_EQ(row_from(20, 7), "");
    EXPECT_EQ(row_from(20, 9), "About Blink");
    keys("\e");
    EXPECT_EQ(row_from(20, 1), "");

    // An sval of 0 means no spells, so no letter is offered and the script is not asked for
    // books[-3], which does not exist.
    start([] { browse_school_spell(-4, 0, 8); });
    EXPECT_EQ(row(0), "No spells available - ESC=exit");
    EXPECT_EQ(row_from(20, 1), "Book -4 0 8");
}

} // namespace
