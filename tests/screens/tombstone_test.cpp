/*
 * Plays the end of a character: the closing routine runs until it waits for a key, and the tests
 * press keys, read the rows it draws and ask whether it is still waiting. A chosen wall time
 * settles both the picture and the date shown. The death text holds a percent sign, so using it as
 * a format string would show.
 */
#include "screens/tombstone.h"

#include "model/character.h"
#include "model/options.h"
#include "support/rig.h"

#include <cstdlib>

namespace {

class Tombstone : public Playing {
protected:
    Tombstone() {
        // The date is drawn in local time; tzset makes the C library take up the new zone.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    void die() {
        start([] { c_close_game("Killed by a 100%s rat"); });
    }
};

TEST_F(Tombstone, WaitsForTheZeroAndThenTellsOfTheDeath) {
    put_file("text/dead.txt", "odd\n");
    put_file("text/dead2.txt", "even\n");
    // An odd second picks dead.txt and an even one dead2.txt; 1001 is 16 minutes and 41 seconds
    // after the epoch.
    set_wall_time(1001);
    c_cfg.depth_in_feet = true;
    p_ptr->wpos = {32, 3, -2};
    p_ptr->lev = 7;
    die();
    type("x\e\r");
    EXPECT_EQ(row(0), "Killed by a 100%s rat ...Press '0' key to proceed");

    keys("00");
    EXPECT_EQ(row(0), "odd");
    EXPECT_EQ(row(6), "                       Tester");
    EXPECT_EQ(row(8), "                        Human");
    EXPECT_EQ(row(9), "                       Warrior");
    EXPECT_EQ(row(11), "                      Level: 7");
    EXPECT_EQ(row(14), "             Died on -100ft of [ 3, 32]");
    EXPECT_EQ(row(17), "              Thu Jan  1 00:16:41 1970");
    EXPECT_EQ(row(21), "          Killed by a 100%s rat");
    keys("q");
    EXPECT_FALSE(waiting());
}

TEST_F(Tombstone, TheShippedPicturesLeaveRoomForTheEpitaph) {
    use_shipped("text");
    const std::pair<int, std::string_view> cases[] = {
        {1001, "       |:              Tester               :|"},
        {1000, "     |                 Tester                  |"},
    };
    for (const auto& [seconds, name_row] : cases) {
        set_wall_time(seconds);
        die();
        keys("0");
        EXPECT_THAT(row(6), StartsWith(name_row));
        keys("\e");
    }
}

TEST_F(Tombstone, ADumpLeadsToTheLastMenuAndACancelledOneDoesNot) {
    cname = std::string(40, 'N');
    character.race = 99;
    die();
    keys("0f\e");
    EXPECT_THAT(row(23), StartsWith("ESC to quit"));
    keys("flast.txt\r");
    EXPECT_TRUE(file_text("user/last.txt"));
    EXPECT_EQ(row(2), "Your tracks");

    // Octal 020 is Ctrl-P, which brings up the messages; 030 below is Ctrl-X, which ends the wait.
    keys("\020");
    EXPECT_EQ(row(21), "Character dump successful.");
    keys("\e1");
    EXPECT_THAT(row(1), HasSubstr("Name"));
    keys("\e\030");
    EXPECT_FALSE(waiting());
}

} // namespace
