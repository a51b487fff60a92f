/*
 * Checks how the game's text files become the lists of monsters, object kinds and artifacts. Each
 * test writes small files in the N, G, I, W, F, A and P line format, runs the list builders and
 * compares the global lists field by field. Entries keep the order of the file, not of their
 * numbers. The artifact builder draws on the kind list, so kinds have to be read first.
 */
#include "lore/lists.h"

#include "support/rig.h"

using testing::FieldsAre;

namespace {

class LoreLists : public Rig {
protected:
    void read_monsters(const std::string& text) {
        put_file("game/r_info.txt", text);
        init_monster_list();
    }

    void read_objects(const std::string& kinds, const std::string& artifacts) {
        put_file("game/k_info.txt", kinds);
        put_file("game/a_info.txt", artifacts);
        // Kinds come first because artifacts take the first part of their name, and a share of
        // their rarity, from the kind list.
        init_kind_list();
        init_artifact_list();
    }
};

TEST_F(LoreLists, MonstersGetTheirSymbolLevelAndColouring) {
    // The malformed G:x gives way to the next G line, and PET removes the House cat. N:9 has no
    // name, so it makes no entry, and its PET and W:40 lines must not fall on the Heron before it.
    // Shade shows the defaults, '?' and 'w'. With both ATTR flags on one monster, ATTR_ANY wins
    // over ATTR_MULTI.
    read_monsters("V:3.4.1\r\n"
                  "N:1:Mite: the lesser\r\nG:x\r\nG:d:r\r\nW:7:1\r\nF:ATTR_MULTI\r\n"
                  "N:2:House cat\r\nF:PET\r\nG:f:w\r\nW:9:1\r\n"
                  "N:3:Heron\r\nG:B:W\r\n"
                  "N:9\r\nF:PET\r\nW:40\r\n"
                  "N:5:Shade\r\n"
                  "N:4:Opal hound\r\nG:Z:v\r\nF:ATTR_MULTI | ATTR_ANY\r\n");

    EXPECT_THAT(monster_list, ElementsAre(FieldsAre(1, "Mite: the lesser", 'd', 'r', 7, false, true),
                                          FieldsAre(3, "Heron", 'B', 'W', 0, false, false),
                                          FieldsAre(5, "Shade", '?', 'w', 0, false, false),
                                          FieldsAre(4, "Opal hound", 'Z', 'v', 0, true, false)));
}

TEST_F(LoreLists, ConditionsDecideWhichLinesOfAMonsterCount) {
    constexpr int DISCARDED = -1;
    // A leading % or a closing ! turns the condition round, and both together cancel out.
    // RPG_SERVER, ARCADE_SERVER, TEST_SERVER and HALLOWEEN do not hold, while the unknown FOO and
    // BAR do, so $FOO$%BAR!W:30 counts. A condition without a closing mark drops its line.
    // JOKECAVRUND works the other way: it discards the monster when its condition fails.
    const std::pair<std::string, int> levels[] = {
        {"$RPG_SERVER$W:9", 1},
        {"$FOO$$ARCADE_SERVER$W:9", 1},
        {"$TEST_SERVER!W:9", 9},
        {"%RPG_SERVER$W:9", 9},
        {"$FOO$%BAR!W:30", 30},
        {"$noseparator W:9", 1},
        {"$HALLOWEEN$W:20", 1},
        {"$HALLOWEEN!F:JOKECAVRUND", 1},
        {"$HALLOWEEN$F:JOKECAVRUND", DISCARDED},
        {"%HALLOWEEN!F:JOKECAVRUND", DISCARDED},
    };
    for (const auto& [line, level] : levels) {
        // The tested line follows W:1, so level 1 means that it was skipped.
        read_monsters("V:4.0.0\nN:1:Mite\nG:I:w\nW:1\n" + line + "\n");
        EXPECT_EQ(monster_list.empty() ? DISCARDED : monster_list[0].level, level) << line;
    }
}

TEST_F(LoreLists, MissingFilesAndOldFormatsGiveEmptyLists) {
    init_monster_list();
    EXPECT_THAT(monster_list, IsEmpty());

    // These versions lie just below the ones accepted elsewhere in these tests: 3.4.1 for monsters
    // and artifacts, 4.0.1 for kinds.
    read_monsters("V:3.4.0\nN:1:Mite\nG:I:w\n");
    read_objects("V:4.0.0\nN:1:Sword\n", "V:3.4\nN:1:of Old\n");
    EXPECT_THAT(monster_list, IsEmpty());
    EXPECT_THAT(kind_list, IsEmpty());
    EXPECT_THAT(artifact_list, IsEmpty());
}

TEST_F(LoreLists, KindsLoseTheirGrammarMarksAndKeepTheirSmallestRarity) {
    read_objects("V:4.0.1\n"
                 "N:0:nothing\nI:1:1:0\n"
                 "N:1:& Ration~ of Food\nA:0/3:5/1:10/2\nI:80:35:0\n"
                 "$RPG_SERVER$N:2:& Fumes\nI:46:4:0\n",
                 "");

    EXPECT_THAT(kind_list, ElementsAre(FieldsAre("Ration of Food", 80, 35, 1), FieldsAre("Fumes Trap Kit", 46, 4, 0)));
}

TEST_F(LoreLists, ArtifactsAreNamedAfterTheirKindAndShareItsRarity) {
    read_objects("V:4.1.0\nN:1:& Sword~\nI:23:10:0\nA:1/4\nN:2:& Ring~\nI:45:1:0\nN:3:Harness\nI:37:1\nA:1/30\n",
                 "V:3.4.1\n"
                 "N:1:of Dawn\nI:23:10:0\nW:5:10:0:0\nP:0\n"
                 "N:2:of Dusk\nI:45:1:0\nW:5:40:0:0\nP:0\nF:SPECIAL_GENE\n"
                 "N:3:of Nowhere\nW:5:255:0:0\nP:0\nF:STR\n"
                 "N:4:x\nP:0\n"
                 "$RPG_SERVER$N:5:of Iron\n"
                 "N:6:of the Same Kind\nW:5:0:0:0\nP:0\n"
                 "N:7:of Steel\nI:37:1:0\nW:5:2:0:0\nP:0\n"
                 "N:10:Bare\nI:45:1:0\nW:5:40:0:0\n"
                 "N:9:of Haste\nI:23:10:0\nW:5:10:0:0\nF:SPEED\n"
                 "N:8:Kindless\nI:99:9:0\nW:5:-7\n");

    EXPECT_THAT(artifact_list,
                ElementsAre(FieldsAre(1, "The Sword of Dawn", 7140, false), FieldsAre(2, "The Ring of Dusk", 625, true),
                            FieldsAre(6, "The Ring of the Same Kind", 1000000, false),
                            FieldsAre(7, "The Harness of Steel", 945, false),
                            FieldsAre(10, "The Ring Bare", 625, false), FieldsAre(9, "The Sword of Haste", 7140, false),
                            FieldsAre(8, "Kindless", 1000000, false)));
}

TEST_F(LoreLists, ListsAndNamesEndAtTheirCapacity) {
    std::string records = "V:4.5.8\n";
    // 1200 records exceed the largest list, and names of 90 letters exceed the 79 that are kept.
    // The surplus is dropped, not written past the end.
    for (int i = 1; i <= 1200; i++) records += "N:" + std::to_string(i) + ":" + std::string(90, 'x') + "\nG:a:w\nP:0\n";
    read_monsters(records);
    read_objects(records, records);

    EXPECT_EQ(monster_list.size(), 1152);
    EXPECT_EQ(kind_list.size(), 1024);
    EXPECT_EQ(artifact_list.size(), 512);
    EXPECT_EQ(monster_list[0].name, std::string(79, 'x'));
}

} // namespace
