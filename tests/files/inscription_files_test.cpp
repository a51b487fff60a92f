/*
 * Checks saving and loading of the auto-inscription rules, whose file has a heading line and then
 * two lines for each rule, the pattern and its tag. Loading merges into the table already in
 * memory, so the tests set up or clear that table first and then look at single slots through
 * rule().
 */
#include "files/inscription_files.h"

#include "model/inscriptions.h"
#include "support/rig.h"

namespace {

struct InscriptionFiles : Rig {
    void load(std::string_view content) {
        put_file("user/some.ins", content);
        load_auto_inscriptions("some");
    }

    static std::string rule(int i) { return auto_inscription_rules[i].match + "=" + auto_inscription_rules[i].tag; }
};

TEST_F(InscriptionFiles, TheLongestRulesSurviveASaveAndALoad) {
    const std::string pattern(39, 'p'), tag(19, 't');
    auto_inscription_rules[0] = {pattern, tag};
    auto_inscription_rules[1] = {"!Cure", ""};

    save_auto_inscriptions("mine");
    EXPECT_EQ(last_message(), "Auto-inscriptions saved.");
    // Two rules take four lines, and the 36 newlines after them are 18 empty rules, which makes 20
    // in all.
    EXPECT_EQ(file_text("user/mine.ins"), "Auto-Inscriptions file for Quellor v4.5.8\n" + pattern + "\n" + tag +
                                              "\n!Cure\n\n" + std::string(36, '\n'));

    auto_inscription_rules = {};
    load_auto_inscriptions("mine.ins");
    EXPECT_EQ(rule(0), pattern + "=" + tag);
    EXPECT_EQ(rule(1), "!Cure=");
}

TEST_F(InscriptionFiles, AFailedSaveSaysSo) {
    save_auto_inscriptions("no such folder/mine");
    EXPECT_EQ(last_message(), "Saving Auto-inscriptions failed!");
}

TEST_F(InscriptionFiles, AFileIsMergedIntoTheRules) {
    auto_inscription_rules[1] = {"Cure", "old"};
    auto_inscription_rules[2] = {"", "left over"};

    load_auto_inscriptions("missing");
    load("");
    // Phase takes the first free slot, 0. The pair with an empty pattern is skipped, and Cure gets
    // a new tag in its own slot. The last pattern has no tag line, so slot 2 keeps the tag it had.
    load("header\r\nPhase\r\n@r1\r\n\r\nignored\r\nCure\r\nnew\r\nCut short\r\n");

    EXPECT_EQ(rule(0), "Phase=@r1");
    EXPECT_EQ(rule(1), "Cure=new");
    EXPECT_EQ(rule(2), "Cut short=left over");
    EXPECT_EQ(rule(3), "=");
}

TEST_F(InscriptionFiles, AFileGivesTwentyRulesAndAFullTableIsOverwrittenFromTheTop) {
    std::string many = "header\n";
    for (int i = 0; i < 25; ++i) many += "item " + std::to_string(i) + "\ntag\n";
    load(many);
    EXPECT_EQ(rule(0), "item 0=tag");
    EXPECT_EQ(rule(19), "item 19=tag");

    // With no slot free, x replaces slot 0 and the next new pattern, y, slot 1; item 9 is found
    // and changed in place.
    load("header\nx\n1\nitem 9\n2\ny\n3\n");
    EXPECT_THAT((std::vector{rule(0), rule(1), rule(2), rule(9)}), ElementsAre("x=1", "y=3", "item 2=tag", "item 9=2"));
}

TEST_F(InscriptionFiles, OverlongLinesAreCutAndShiftNothing) {
    // The rest of an overlong line has to be read and dropped, or it would be taken for the tag.
    load("header\n" + std::string(5000, 'p') + "\n" + std::string(50, 't') + "\nCure\n@q1\n");
    EXPECT_EQ(rule(0), std::string(39, 'p') + "=" + std::string(19, 't'));
    EXPECT_EQ(rule(1), "Cure=@q1");
}

} // namespace
