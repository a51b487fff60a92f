/*
 * Checks the pages that describe a monster or an artifact. A builder looks up the record whose N
 * number equals the entry's code, draws the page on the terminal and returns a shorter form of it
 * as lines for pasting into chat. Drawn text is checked by row and colour, pasted text with its
 * colour codes, which are \377 and a letter. The fixture's hound and bow supply what the record
 * does not, such as name, symbol and rarity, and a test may change them before it draws.
 */
#include "lore/artifact_pages.h"
#include "lore/monster_pages.h"
#include "model/character.h"
#include "model/server.h"
#include "support/rig.h"

using testing::SizeIs;

namespace {

// The count must not be negative, since the loop stops only on reaching zero.
std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times--) all += text;
    return all;
}

class LorePages : public Rig {
protected:
    // The length of the player's name affects where pasted lines break, so it is fixed here.
    LorePages() { cname = "Ailsa"; }

    /// Draws a page about a record that has these lines, between two other records.
    template <class Entry>
    PasteLines show(PasteLines (*builder)(const Entry&), const Entry& entry, const std::string& lines) {
        // The neighbouring records have D and F lines of their own, so text that leaks across a
        // record's border would show up on the page.
        std::string file = "N:6:Before\nD:Not this.\nN:7:It\n" + lines + "\nN:8:After\nD:Nor this.\nF:OTHER\n";
        put_file("game/r_info.txt", file);
        put_file("game/a_info.txt", file);
        // Clearing first keeps rows of an earlier page from passing for new ones, and the refresh
        // after building brings the drawing to the screen that row() and colour() read.
        Term_clear();
        PasteLines pasted = builder(entry);
        Term_fresh();
        return pasted;
    }

    PasteLines monster_lore(const std::string& lines) { return show(monster_lore_aux, hound, lines); }
    PasteLines monster_stats(const std::string& lines) { return show(monster_stats_aux, hound, lines); }
    PasteLines artifact_stats(const std::string& lines) { return show(artifact_stats_aux, bow, lines); }

    MonsterEntry hound{7, "Moss hound", 'Z', 'g', 4};
    ArtifactEntry bow{7, "The Bow 'Heronbeak'", 7140};
};

TEST_F(LorePages, ADescriptionIsDrawnByLinesAndPastedAsAWhole) {
    // Trailing blanks are cut, and the pasted text joins the D lines with single spaces while the
    // screen gives each its own row. The line under $RPG_SERVER$ is included here.
    EXPECT_THAT(monster_lore("D:A green dog.   \nI:110\n$RPG_SERVER$D:It naps."),
                ElementsAre("\377yMoss hound (\377gZ\377y, L4, 7) ", "\377uA green dog. It naps. "));
    EXPECT_EQ(row(5), "     Moss hound (Z, L4, 7)");
    EXPECT_EQ(colour(5, 5), TERM_YELLOW);
    EXPECT_EQ(row(7), " A green dog.");
    EXPECT_EQ(row(8), " It naps.");

    EXPECT_THAT(show(artifact_lore_aux, bow, "D:Still."), ElementsAre("\377UThe Bow 'Heronbeak'", "\377uStill. "));
    EXPECT_EQ(colour(5, 5), TERM_L_UMBER);

    // No record has the number 99, so nothing is pasted and not even the title is drawn.
    hound.code = 99;
    EXPECT_THAT(monster_lore("D:A green dog."), IsEmpty());
    EXPECT_EQ(row(5), "");
}

TEST_F(LorePages, APastedDescriptionBreaksBetweenWordsAtAWidthThatTheNameLeaves) {
    // Seven words of ten characters on four lines make 28 words in all. With a name of 5 letters
    // the first pasted line takes 20 of them and the second the other 8. The number does not
    // simply fall as the name grows: 20 letters leave room for 21 words.
    const std::string lines = repeated("D:" + repeated("ninechars ", 7) + "\n", 4);
    const std::pair<int, int> words_by_name_length[] = {{5, 20}, {20, 21}, {75, 16}, {79, 16}};
    for (auto [name_length, words] : words_by_name_length) {
        cname = std::string(name_length, 'n');
        PasteLines pasted = monster_lore(lines);
        EXPECT_THAT(pasted, ElementsAre(testing::_, "\377u" + repeated("ninechars ", words),
                                        "\377u" + repeated("ninechars ", 28 - words)))
            << name_length;
    }
}

TEST_F(LorePages, APasteHoldsEighteenLinesOf255Characters) {
    // Thirty lines of 300 letters are far more than 18 times 255 characters, so the surplus must
    // be dropped. The letters have no blanks, so a line has to be cut inside a word.
    PasteLines pasted = monster_lore(repeated("D:" + std::string(300, 'x') + "\n", 30));
    EXPECT_THAT(pasted, SizeIs(18));
    EXPECT_THAT(pasted.back(), SizeIs(255));
}

TEST_F(LorePages, AMonstersStatistics) {
    // Speed counts from 110, so 115 is +5, and weight is in tenths of a pound, so 20010 is 2001
    // lb. The first W line counts and the second is ignored. The kick under $RPG_SERVER$ is left
    // out, as are the flags MORTAL and FORCE_SLEEP. IMMORTAL stays, so flags are dropped by their
    // whole name.
    PasteLines pasted = monster_stats("I:115:5d6:25:16:27\nW:4:2:20010:22\nW:99:1:1:1\nE:0:1:0:2:0:1\nO:60:0:40:0\n"
                                      "B:BITE:HURT:1d6\nB:CLAW:HURT:1d3\n$RPG_SERVER$B:KICK\n"
                                      "F:MORTAL | ANIMAL | IMMORTAL\nF:IM_POIS | FORCE_SLEEP\n"
                                      "S:1_IN_9 |\nS:BLINK | SCARE");

    EXPECT_EQ(row(7), " Speed: Fast +5. HP: 5d6. Radius: 25. AC: 16. Sleeps.");
    EXPECT_EQ(row(8), " Level (depth): 4. Less common (2). Super-heavy (2001 lb). XP: 22.");
    EXPECT_EQ(row(9), " Usable limbs (mimicry users): Torso, rings, leg.");
    EXPECT_EQ(row(10), " Usual drops: 60% valuables, 40% magic items.");
    EXPECT_EQ(row(11), " Melee attacks (see guide for explanation):");
    EXPECT_EQ(row(12), "  BITE:HURT:1d6      CLAW:HURT:1d3");
    EXPECT_EQ(row(13), " Flags: ANIMAL IMMORTAL IM_POIS");
    EXPECT_EQ(row(14), " Abilities (~1 in 9 turns): BLINK SCARE");
    EXPECT_THAT(
        pasted,
        ElementsAre(
            "\377yMoss hound (\377gZ\377y, L4, 7) ",
            "\377u\377uSpeed: \377sFast +5\377u. HP: \377s5d6\377u. Radius: \377s25\377u. AC: \377s16\377u. \377sSleeps\377u.",
            "\377u\377uLevel (depth): \377s4\377u. \377sL.common (2)\377u. \377sS-heavy (2001 lb)\377u. XP: \377s22\377u.",
            "\377uLimbs (mimicry): \377sTorso\377u, \377srings\377u, \377sleg.",
            "\377uDrops: \377s60% valuables\377u, \377s40% magic\377u.", "\377sBITE:HURT:1d6 CLAW:HURT:1d3 ",
            "\377uFlags: \377s\377oANIMAL\377s IMMORTAL \377wIM_POIS\377s ",
            "\377uAbilities (1 in 9): \377sBLINK SCARE "));
}

TEST_F(LorePages, AMonstersNumbersArePutIntoWords) {
    // Many values sit at a border between two words. Sleep 26 is light, 120 is plain and 121 is
    // deep; a weight of 1000 is light and 1010 medium. A single ring is "Ring" where two were
    // "rings".
    const std::pair<std::string, std::string> cases[] = {
        {"I:110:1d1:1:1:0", "Speed: Normal. HP: 1d1. Radius: 1. AC: 1. Awake."},
        {"I:109:1d1:1:1:26", "Speed: Slow -1. HP: 1d1. Radius: 1. AC: 1. Sleeps lightly."},
        {"I:110:1d1:1:1:120", "Sleeps."},
        {"I:110:1d1:1:1:121", "Sleeps deeply."},
        {"W:1:1:1000:0", "Common. Light (100 lb)."},
        {"W:1:4:1010:0", "Rare (4). Medium (101 lb)."},
        {"W:1:255:4510:0", "Unfindable (255). Heavy (451 lb)."},
        {"E:0:0:0:0:0:0", "users): None."},
        {"E:0:0:0:1:0:0", "users): Ring."},
        {"O:0:0:0:0", "Usual drops: Nothing (or junk/miscellaneous items)."},
        {"F:EVIL", "No melee attacks."},
    };
    // A record of a single line puts its text on row 7, the first below the title, whichever part
    // of the page it belongs to.
    for (const auto& [line, words] : cases) {
        monster_stats(line);
        EXPECT_THAT(row(7), HasSubstr(words));
    }
}

TEST_F(LorePages, FlagsAndAbilitiesRunOnAcrossRowsAndPasteLines) {
    const std::string seven = repeated("NINECHARS | ", 6) + "NINECHARS\n";
    PasteLines pasted =
        monster_stats("F:EVIL\n" + repeated("F:" + seven, 3) + "S:1_IN_2\n" + repeated("S:" + seven, 2));

    // The label with EVIL takes 12 columns and six words of ten bring it to 72; a seventh would
    // reach 82. The 21 words after EVIL fill rows 8 to 10 with 6, 7 and 7, which leaves one for
    // row 11.
    EXPECT_EQ(row(8), " Flags: EVIL" + repeated(" NINECHARS", 6));
    EXPECT_EQ(row(9), " " + repeated(" NINECHARS", 7));
    EXPECT_EQ(row(11), "  NINECHARS");
    EXPECT_EQ(row(12), " Abilities (~1 in 2 turns):" + repeated(" NINECHARS", 5));
    EXPECT_THAT(pasted, ElementsAre(testing::_, "\377uFlags: \377s\377oEVIL\377s " + repeated("NINECHARS ", 21),
                                    "\377uAbilities (1 in 2): \377s" + repeated("NINECHARS ", 5),
                                    "\377s" + repeated("NINECHARS ", 9)));

    // Without EVIL, 28 words split into 21 and 7, and the second pasted line repeats the colour
    // code but not the label.
    pasted = monster_stats(repeated("F:" + seven, 4));
    EXPECT_THAT(pasted, ElementsAre(testing::_, "\377uFlags: \377s" + repeated("NINECHARS ", 21),
                                    "\377s" + repeated("NINECHARS ", 7)));
}

TEST_F(LorePages, OnlyAKeywordsFirstOccurrenceIsHighlightedAndOnlyAtTheStartOfAWord) {
    // The first GOOD lies inside DROP_GOOD, so it is not coloured, and the separate GOOD after it
    // is not tried either. After a highlighted word the colour goes back to \377s.
    EXPECT_EQ(highlight_flags("UNIQUE DROP_GOOD GOOD EVIL EVIL "),
              "\377UUNIQUE\377s DROP_GOOD GOOD \377oEVIL\377s EVIL ");
}

TEST_F(LorePages, AnArtifactsStatistics) {
    // The 14 in the W line is not printed: the word "Rare" comes from the bow's own rarity of
    // 7140. Only the first P line counts. SHOW_MODS is hidden, and the F line whose condition
    // fails is skipped. Kind 12 with XTRA_MIGHT gives x3.
    PasteLines pasted = artifact_stats("I:19:12:2\nW:25:14:35:900\nP:0:0d0:16:-1:0\nP:9:9d9:9:9:9\n"
                                       "F:WINNERS_ONLY | SHOW_MODS\n$USE_NEW_SHIELDS!F:OLD\nF:XTRA_MIGHT");

    EXPECT_EQ(row(7), " Rare. Magical bonus (to stats and/or abilities): (+2).");
    EXPECT_EQ(row(8), " Found around depth: 25. Weight: 3.5 lb. Value: 900 Au.");
    EXPECT_EQ(row(9), " Damage/range multiplier: (x3). To-hit/to-dam: (+16,-1).");
    EXPECT_EQ(row(10), " Flags: WINNERS_ONLY XTRA_MIGHT");
    ASSERT_THAT(pasted, SizeIs(5));
    EXPECT_EQ(pasted[3], "\377uDamage/range multiplier: \377s(x3)\377u. To-hit/to-dam: \377s(+16,-1)\377u.");
    EXPECT_EQ(pasted[4], "\377uFlags: \377s\377vWINNERS_ONLY\377s XTRA_MIGHT ");
}

TEST_F(LorePages, EachClassOfArtifactTellsItsOwnPowers) {
    const std::pair<std::string, std::string> cases[] = {
        {"I:36:4:0\nP:6:0d0:-2:0:14", " AC: [6,+14]. Bulkiness affecting to-hit: (-2)."},
        {"I:34:3:0\nP:12:0d0:2:3:-1", " AC: [12%,-1]. To-hit/to-dam: (+2,+3)."},
        {"I:15:1:0\nP:0:2d4:0:7:5", " Damage dice: (2d4). To-hit/to-dam: (+0,+7). AC bonus: [+5]."},
        {"I:19:24:0\nP:0:0d0:1:2:0", " Damage/range multiplier: (x4). To-hit/to-dam: (+1,+2)."},
        {"I:45:1:0\nP:0:0d0:5:0:10", " To-hit/to-dam: (+5,+0), AC bonus: [+10]."},
        {"I:40:1:0\nP:0:0d0:0:0:6", " AC bonus: [+6]."},
        {"I:39:1:0\nP:0:1d1:0:0:0", ""},
        {"W:5:255:10:1", " This artifact is unfindable. Weight: 1.0 lb. Value: 1 Au."},
    };
    for (const auto& [lines, text] : cases) {
        artifact_stats(lines);
        EXPECT_EQ(row(7), text);
    }

    // With this flag from the server, a shield shows its block chance in place of its armour
    // class, and the bonus of 9 disappears. It is set after the loop so that the cases above run
    // without it.
    sflags1 = 0x04;
    artifact_stats("I:34:3:0\nP:12:0d0:0:0:9");
    EXPECT_EQ(row(7), " Base block chance: 12%.");
}

TEST_F(LorePages, AnArtifactsRarityIsPutIntoWords) {
    // The borders pinned down exactly are 1001 against 1000 and 126 against 125. A larger number
    // means a more common artifact.
    const std::pair<int, std::string> words[] = {{100001, "Common"},  {10000, "Uncommon"}, {1001, "Rare"},
                                                 {1000, "Very rare"}, {126, "Very rare"},  {125, "Extremely rare"}};
    bow.special_gene = true;
    for (const auto& [rarity, word] : words) {
        bow.rarity = rarity;
        artifact_stats("W:5:1:10:1");
        EXPECT_THAT(row(7), StartsWith(" " + word + ". Carried by a dungeon boss. Weight"));
    }
}

TEST_F(LorePages, MalformedLinesDoNoHarm) {
    // The last body has numbers beyond the range of an int, and printf directives that would take
    // effect if a line were ever used as a format string.
    const std::string bodies[] = {":x", ":::", ":|", ":1_IN_", ":-99999999999:2147483647:-2147483648:%s%n:/"};
    for (const std::string& body : bodies) {
        // Record 7 is the one that hound and bow point to, so the malformed lines gathered below
        // become their record.
        std::string lines = "V:4.5.8\nN:9:No G line\nN:7:Again\n";
        for (char tag : std::string_view("FSIWEOBPDAGV")) lines += tag + body + "\n";
        for (auto name : {"game/r_info.txt", "game/k_info.txt", "game/a_info.txt"})
            put_file(name, lines + "N:5:Last\n");

        init_monster_list();
        init_kind_list();
        init_artifact_list();
        for (const PasteLines& pasted :
             {monster_lore_aux(hound), monster_stats_aux(hound), artifact_lore_aux(bow), artifact_stats_aux(bow)})
            EXPECT_THAT(pasted, Not(IsEmpty())) << body;
    }
}

} // namespace
