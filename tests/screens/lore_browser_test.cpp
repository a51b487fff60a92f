/*
 * Browses monster and artifact lore as a player would: search, move, open a page, paste it into
 * the chat. The fixture loads the shipped data before the lists are built from it, so the expected
 * names and numbers depend on those files. Tests read the screen back through one helper that
 * turns the rows into names.
 */
#include "screens/lore_browser.h"

#include "lore/lists.h"
#include "support/rig.h"

namespace {

class LoreBrowser : public Playing {
protected:
    LoreBrowser() {
        use_shipped("game");
        init_monster_list();
        init_kind_list();
        init_artifact_list();
    }

    /// The names on the page, with '>' before the selected one.
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        // A page fills rows 5 to 21, which makes 17 names; the first empty row ends a shorter one.
        for (int y = 5; y < 23 && !row(y).empty(); y++) {
            size_t end_of_numbers = row(y).find(")  ");
            // Cuts "(   1, L1  , I)  " off the front; a row without numbers has its name at column
            // 5.
            std::string name = row(y).substr(end_of_numbers == std::string::npos ? 5 : end_of_numbers + 3);
            names.push_back(colour(5, y) == TERM_UMBER ? name : ">" + name);
        }
        return names;
    }
};

TEST_F(LoreBrowser, MonstersAreListedPageByPage) {
    start(monster_lore);
    EXPECT_EQ(row(0), "     *** Monster Lore ***");
    EXPECT_EQ(row(5), "     (   1, L1  , I)  Flour mite");
    EXPECT_EQ(listed().size(), 17);

    // Moving up from the first name wraps to the last of the same page.
    keys("8");
    EXPECT_EQ(listed().back(), ">Ink imp");
    keys("33");
    EXPECT_EQ(listed().front(), "Orchard giant");
    EXPECT_EQ(listed().back(), ">Ormuld, the Winter That Stayed");
    keys("29");
    EXPECT_EQ(listed().front(), ">Flour mite");

    keys("\e");
    EXPECT_FALSE(waiting());
    EXPECT_THAT(screen(), Not(HasSubstr("Lore")));
}

TEST_F(LoreBrowser, MonstersAreFoundByNameNumberOrSymbol) {
    // After '!' come a symbol and then a colour letter: D finds the Soot hound, which the chat
    // shows as \377DZ. A bare '!' finds nothing. Both \b and \177 erase one letter, so "eelxy"
    // ends as "eel".
    const std::pair<std::string, std::vector<std::string>> searches[] = {
        {" drake", {">Kettle drake", "Motley drake"}},
        {"mot", {">Motley drake", "Lantern moth", "Mother Sluice"}},
        {"toll goblin", {">Toll goblin", "Toll goblin clerk"}},
        {"#23", {">Gaffer Nettlebeard"}},
        {"player", {}},
        {"!", {}},
        {"!Z", {">Moss hound", "Soot hound", "Opal hound"}},
        {"!ZDx", {">Soot hound"}},
        {"!Zv", {}},
        {"!Zm", {">Opal hound"}},
        {"!dM", {">Motley drake"}},
        {"eelxy\b\177", {">Weir eel"}},
    };
    for (const auto& [typed, names] : searches) {
        start(monster_lore);
        keys(typed);
        EXPECT_EQ(listed(), names) << typed;
        keys("\e");
    }
}

TEST_F(LoreBrowser, AnExactMatchComesFirstAndPushesNoOtherOffThePages) {
    artifact_list.clear();
    // These 18 lamps and "The Lamp" make 19 matches: the exact one and a to p fill the first page,
    // q and r go to the second. The lamp numbered 0 is not listed.
    for (char letter = 'a'; letter <= 'r'; letter++) artifact_list.push_back({letter, "Old Lamp "s + letter});
    artifact_list.push_back({0, "Unnumbered Lamp"});
    artifact_list.push_back({1, "The Lamp"});

    start(artifact_lore);
    keys("lamp");
    EXPECT_EQ(row(2), "  Enter (partial) artifact name to refine the search: LAMP");
    EXPECT_EQ(listed().front(), ">The Lamp");
    EXPECT_EQ(listed().back(), "Old Lamp p");
    keys("3");
    EXPECT_THAT(listed(), ElementsAre(">Old Lamp q", "Old Lamp r"));
}

TEST_F(LoreBrowser, APageTurnsBetweenLoreAndStatistics) {
    start(monster_lore);
    // The digit moves the selection down and does not join the search text.
    keys("hound2\r");
    EXPECT_EQ(row(5), "     Soot hound (Z, L8, 5)");
    EXPECT_THAT(row(7), StartsWith(" It sleeps in cold chimneys"));
    EXPECT_EQ(row(23), "     -- press ESC/Backspace to exit, SPACE for stats, c/C to chat-paste --");

    keys(" ");
    EXPECT_THAT(row(7), StartsWith(" Speed: Fast +5."));
    EXPECT_THAT(row(23), HasSubstr("SPACE for lore"));

    // Backspace returns to the list with its search and selection kept, whereas Esc from a page
    // clears the search and fills the list again.
    keys("\b");
    EXPECT_THAT(listed(), ElementsAre("Moss hound", ">Soot hound", "Opal hound"));
    keys("\r\e");
    EXPECT_EQ(listed().size(), 17);

    keys("xyz\r");
    EXPECT_THAT(row(23), HasSubstr("ENTER for lore/stats"));
}

TEST_F(LoreBrowser, PagesArePastedIntoTheChat) {
    const std::string lore = packet(PKT_MESSAGE, "\377UThe Travelling Cloak of Dry Shoulders") +
                             packet(PKT_MESSAGE, "\377uRain falls to either side of it, a little embarrassed.");

    start(artifact_lore);
    keys("dry\rc");
    EXPECT_EQ(server.received(), lore);

    // Capital C sends the lore and the statistics, whichever is on view, and the lore stays on the
    // screen.
    keys("C");
    std::string both = server.received();
    // The raw text has no end mark, so it can match the start of a longer line.
    EXPECT_THAT(both, StartsWith(lore + packet(PKT_MESSAGE, raw{"\377uRare. Magical bonus"})));
    EXPECT_THAT(both, EndsWith(packet(PKT_MESSAGE, "\377uFlags:: \377sCHR RES_WATER RES_COLD")));
    EXPECT_EQ(row(7), " Rain falls to either side of it, a little embarrassed.");
    EXPECT_EQ(row(8), "");

    keys("\e\e");
    start(monster_lore);
    keys("soot\r c");
    EXPECT_THAT(server.received(), StartsWith(packet(PKT_MESSAGE, "\377ySoot hound (\377DZ\377y, L8, 5)") +
                                              packet(PKT_MESSAGE, raw{"\377u\377uSpeed:"})));
}

} // namespace
