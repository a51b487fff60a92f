/*
 * Drives the character creation dialogue with typed keys and checks the screen, the resulting
 * character and the file that remembers it. The fixture fills small class, race and trait tables,
 * and begin() starts get_char_info, which then waits for keys. The questions come in the order
 * sex, class, race, trait, body, stats, mode, and some are skipped when the tables or the server
 * leave nothing to ask. Tests that change tables or flags do so before begin().
 */
#include "session/creation.h"

#include "model/character.h"
#include "model/launch.h"
#include "model/options.h"
#include "model/server.h"
#include "script/host.h"
#include "support/rig.h"

namespace {

constexpr uint32_t ALL = ~0u;

class Creation : public Rig {
protected:
    Creation() {
        cname = "Ann";
        c_cfg.ring_bell = true;
        char_creation_flags = CREATION_SPENDS_POINTS;
        class_info = {{"Warrior", {5, -2}, {119, 0, 0, 9}}, {"Mage"}};
        // Bit n of the last field opens the race to class n, so Troll and Ent take Warriors only.
        // The traits below use the same scheme with race numbers.
        race_info = {{"Troll", {0, -5}, 0b01}, {"Human", {}, ALL}, {"Ent", {}, 0b01}, {"Dragon", {}, ALL}};
        // Dragon, race 3, may choose Red or Blue. Races 0 to 2 have N/A alone and are not asked,
        // and Odd is open to no race.
        trait_info = {{"N/A", 0b0111}, {"Red", 0b1000}, {"Odd", 0}, {"Blue", 0b1000}};
    }

    void begin(std::string_view typed = "") {
        start(get_char_info);
        type(typed);
    }

    // The first line is a heading; the numbers start on the second, in the order sex, class, race,
    // trait and six stats.
    void remember(std::string_view numbers) { put_file("user/Ann.dna", "heading\n"s + std::string(numbers)); }
    bool shows(std::string_view text) const { return screen().find(text) != std::string::npos; }
    bool finished() const { return row(21) == " Entering game...  [Hit any key]"; }

    /// The letter of the yellow entry of a list.
    char highlighted() const {
        // Scans in reading order, so the first yellow cell is the entry's letter and not part of
        // its title.
        for (int y = 15; y < 24; y++)
            for (size_t x = 0; x < row(y).size(); x++)
                if (row(y)[x] != ' ' && colour(x, y) == TERM_YELLOW) return row(y)[x];
        return 0;
    }
};

TEST_F(Creation, TheChoicesAreShownAndRemembered) {
    begin("mbd");
    EXPECT_EQ(row(22), "  a) Red                   b) Blue");
    // Two traits are listed, so c is ignored without a beep and b takes Blue. The plus raises the
    // first stat from 10 to 11.
    type("cbf+\033H");

    EXPECT_TRUE(finished());
    EXPECT_EQ(beeps(), 0);
    EXPECT_THAT(screen(), HasSubstr(" Name  : Ann\n\n Sex   : Male\n Class : Mage\n Race  : Dragon\n Trait : Blue\n"
                                    " Body  : Fruit bat\n Mode  : Hellish\n\n\n\n\n\n\n\n\n\n\n\n Entering"));
    // The trait is stored as its table index 3, not as its place b in the list.
    EXPECT_EQ(file_text("user/Ann.dna"),
              "Character birth file for Quellor v4.5.8\n39\n1\n3\n3\n11\n10\n10\n10\n10\n10\n");
}

TEST_F(Creation, BackspaceRetracesTheStepsAndForgetsTheirChoices) {
    begin("madaf+\033");
    for (const char* step : {"Distribute", "Choose body", "Choose a trait", "Choose a race"}) {
        type("\b");
        EXPECT_TRUE(shows(step)) << step;
    }
    // Human has no trait to choose, so this leads straight to the body, and one backspace from
    // there returns to the race. The last backspace finds no earlier step and beeps.
    type("b");
    for (const char* step : {"Choose a race", "Choose a class", "Choose a sex", "Choose a sex"}) {
        type("\b");
        EXPECT_TRUE(shows(step)) << step;
    }
    EXPECT_EQ(beeps(), 1);

    type("fabn\033n");
    EXPECT_EQ(row(7), "");
    // The stats are all 10 again: the point spent before going back is forgotten.
    EXPECT_THAT(*file_text("user/Ann.dna"), EndsWith("\n0\n0\n1\n0\n10\n10\n10\n10\n10\n10\n"));
}

TEST_F(Creation, TheHighlightGoesRoundRowsAndColumns) {
    class_info.resize(7, {"Other"});
    begin("m");
    std::string visited;
    for (char key : "4+8<>>666>8-"s) {
        type({&key, 1});
        visited += highlighted();
    }
    // Seven classes stand in rows of five, f and g below a and b. From a, 4 wraps round to g and 8
    // to f. Column d has a single row, so moving up or down stays on d.
    EXPECT_EQ(visited, "gafafabcdddc");
    type("\r");
    EXPECT_EQ(character.pclass, 2);
}

TEST_F(Creation, ALongTitleEndsWhereTheNextEntryBegins) {
    class_info[0].title = "Warrior of the Long Order";
    class_info.push_back({"Priest of the Long Order"});
    begin("m");
    // An entry is 15 columns wide, and "a) " leaves 12 for the title. The last one has no
    // neighbour and may run on.
    EXPECT_EQ(row(22), "  a) Warrior of tb) Mage        c) Priest of the Long Order");
}

TEST_F(Creation, RacesClosedToTheClassCannotBeChosen) {
    begin("mb");
    EXPECT_EQ(colour(2, 22), TERM_L_DARK);
    EXPECT_EQ(highlighted(), 'b');
    // Troll and Ent are closed to a Mage, so a and c do nothing, and 6 steps from b over c to d.
    type("ac?6");
    EXPECT_EQ(highlighted(), 'd');
    EXPECT_EQ(beeps(), 0);

    for (int round = 0; round < 20; round++) {
        type("*");
        EXPECT_THAT(character.race, testing::AnyOf(1, 3));
        // One backspace leads back to the races from either result, whether the trait was asked
        // (Dragon) or skipped (Human).
        type("\b");
    }
}

TEST_F(Creation, ScriptsDescribeTheHighlightedEntryWhateverItsTitle) {
    use_shipped("scpt");
    init_lua();
    exec_lua("function get_class_diz(title, line) if line == 1 then return '' end return 'About ' .. title end");
    server_version = {4, 5, 8};
    class_info[1].title = "Ma\"ge";

    begin("m6");
    EXPECT_EQ(row(3).substr(29), "About Ma\"ge");
    EXPECT_EQ(row(5), " Class :");
    type("\b");
    EXPECT_EQ(row(3), "");
}

TEST_F(Creation, WithoutClassesThePlayerCanStillLeave) {
    class_info.clear();
    begin("m*\r2468aQ");
    EXPECT_TRUE(has_quit());
}

TEST_F(Creation, HugeTablesWithNextToNothingAllowedDoNoHarm) {
    class_info.resize(255, {"Many"});
    race_info.assign(255, {"Closed"});
    // One race is open, and to class 0 alone. With class 254, reached by stepping left from the
    // first, no key can pick a race.
    race_info[254].choice = 1;

    begin("m4\r*\r2468a");
    EXPECT_TRUE(shows("Choose a race"));
    type("\ba2468*n\033n");
    EXPECT_EQ(character.race, 254);
    EXPECT_TRUE(finished());
}

TEST_F(Creation, PointsBuyStatsAtRisingPrices) {
    begin("maan");
    // 15 is the 10 in brackets plus 5 for the class and 0 for the race. The recommended 119 is
    // shown as 18/10 and marked as main.
    EXPECT_EQ(row(16).substr(35), "STR:     15 (10)           18/10  (main)");
    EXPECT_EQ(colour(62, 16), TERM_GREEN);
    EXPECT_EQ(row(5).substr(30), "   How much you can carry and wield.");

    type("++++++++");
    // Seven steps lead from 10 to the limit of 17, and the eighth is ignored. 17 + 5 = 22 is
    // written 18/40, ten for each point above 18.
    EXPECT_EQ(row(16).substr(35, 16), "STR:  18/40 (17)");
    EXPECT_EQ(colour(35, 16), TERM_L_BLUE);
    EXPECT_EQ(colour(62, 16), TERM_L_GREEN);
    EXPECT_EQ(row(13).substr(54), "14");

    type("\r-");   // the Troll Warrior's intelligence is 3 already
    type("j---k"); // nothing goes below 8
    type("88---"); // charisma
    type("k+++++++");
    EXPECT_EQ(row(13).substr(54), " 6"); // only one stat may be maximised
    EXPECT_THAT(row(3), HasSubstr("- Constitution -"));
    type("\033");
    // Constitution stops at 16 after six of its seven steps, because strength already holds the
    // one 17.
    EXPECT_THAT(character.stat_order, ElementsAre(17, 10, 8, 10, 16, 8));
}

TEST_F(Creation, OtherServersHaveTheStatsRanked) {
    char_creation_flags = CREATION_ORDERS_STATS;
    begin("mabnee\bb");
    // The second e names a stat already ranked and the backspace cannot undo one, so each beeps
    // and CON stays first.
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(row(8), " Body  : Normal body");
    EXPECT_EQ(row(11), " Stat order  : CON  INT");
    // The star ranks the four remaining stats at random.
    type("*n");
    EXPECT_THAT(std::vector(character.stat_order.begin(), character.stat_order.begin() + 2), ElementsAre(A_CON, A_INT));
    EXPECT_THAT(character.stat_order, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_TRUE(finished());
}

TEST_F(Creation, AServerMayDecideStatsAndModeItself) {
    char_creation_flags = 4;
    s_RPG = true;
    // Flags left from before the dialogue: the first survives it, the second is dropped.
    character.sex = BIRTH_DED_IDDC | BIRTH_DED_PVP;
    begin("mabn");
    EXPECT_TRUE(finished());
    EXPECT_EQ(row(9), " Mode  : No Ghost");
    EXPECT_EQ(character.sex, BIRTH_MALE | BIRTH_DED_IDDC);
}

TEST_F(Creation, ReincarnationRepeatsTheLastLife) {
    remember("41\n1\n3\n3\n17\n16\n8\n10\n99\n10\n");
    begin();
    EXPECT_EQ(row(7), " Trait : Blue");
    EXPECT_EQ(row(9), " Mode  : Everlasting");
    EXPECT_EQ(row(20), "  Choose a sex (* for random, #/% to reincarnate, Q to quit):");

    // The number sign repeats one answer and the percent sign the rest.
    type("#");
    EXPECT_TRUE(shows("Choose a class"));
    type("%");
    EXPECT_TRUE(finished());
    // The remembered 99 cannot be bought and comes out as 8.
    EXPECT_THAT(*file_text("user/Ann.dna"), EndsWith("\n41\n1\n3\n3\n17\n16\n8\n10\n8\n10\n"));
}

TEST_F(Creation, ReincarnationStopsAtWhatItCannotRepeat) {
    // The replay stops at a missing number, a class beyond the table, a race closed to the class,
    // or a trait closed to the race.
    const std::pair<std::string, std::string> cases[] = {
        {"1\n", "Choose a class (* for random"},         {"1\n2\n0\n0\n", "Choose a class (* for random"},
        {"1\n1\n0\n0\n", "Choose a race (* random"},     {"1\n1\n3\n2\n", "Choose a trait (* for random"},
        {"2\n1\n1\n0\n", "Choose a mode (* for random"},
    };
    for (const auto& [numbers, prompt] : cases) {
        remember(numbers);
        auto_reincarnation = true;
        begin();
        EXPECT_TRUE(shows(prompt)) << screen();

        while (waiting()) type(shows("Distribute") ? "\033" : "*");
    }
}

} // namespace
