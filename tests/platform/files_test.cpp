/*
 * Checks path building, the screening of file names sent by the server, line reading, and the
 * writing of files with backups. The tests on the rig work with real files in its folders. The
 * writing tests hold to one rule: a file is replaced completely or not at all.
 */
#include "platform/files.h"

#include "platform/library.h"
#include "support/rig.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

using testing::UnorderedElementsAre;

TEST(Paths, AreJoinedUnlessTheNameStandsAlone) {
    EXPECT_EQ(path_build("lib", "user"), "lib/user");
    EXPECT_EQ(path_build("lib/", "user"), "lib/user");
    EXPECT_EQ(path_build("", "user"), "user");
    for (const char* name : {"~x", "/x", "\\x"}) EXPECT_EQ(path_build("lib", name), name);
}

TEST(Paths, NamesFromTheServerStayInTheirFolder) {
    for (const char* name : {"../x", "a/../../x", "/etc/passwd", "\\x", "C:x", "~/x"}) {
        EXPECT_FALSE(stays_inside(name)) << name;
        // Whatever the name was, the result is one component directly below user, with no slash or
        // backslash left in it.
        EXPECT_THAT(path_build("user", safe_file_name(name)), testing::MatchesRegex("user/[^/\\]+"));
    }
    EXPECT_TRUE(stays_inside("scpt/c-init.lua"));
}

TEST_F(Rig, LinesAreReadWithTabsExpandedAndTheLastOneKept) {
    put_file("user/text", "\tA\r\nabc\tB\1\377\n\nlast");
    const File file = my_fopen(user_file("text"), "r");
    // Tabs fill up to the next multiple of eight, so abc gets five spaces. The carriage return and
    // the bytes \1 and \377 are dropped.
    for (const char* line : {"        A", "abc     B", "", "last"}) EXPECT_EQ(my_fgets(file), line);
    EXPECT_EQ(my_fgets(file), std::nullopt);
}

TEST_F(Rig, ALineThatReachesTheLimitIsRefused) {
    put_file("user/text", "1234\n12345\n" + std::string(1023, 'x') + '\n');
    const File file = my_fopen(user_file("text"), "r");
    EXPECT_EQ(my_fgets(file, 5), "1234");
    // Four characters fit a limit of 5, but five reach it.
    EXPECT_EQ(my_fgets(file, 5), std::nullopt);
    // A line of 1023 characters is refused even though the caller allows 2048.
    EXPECT_EQ(my_fgets(file, 2048), std::nullopt);
}

TEST_F(Rig, TheFirstBackupStays) {
    for (const char* content : {"one", "two", "three"})
        ASSERT_TRUE(write_file(user_file("a.prf"), content, {.keep_backup = true}));
    EXPECT_EQ(file_text("user/a.prf"), "three");
    // The second write saves "one", and the third finds a backup and leaves it alone.
    EXPECT_EQ(file_text("user/a.prf.bak"), "one");
}

TEST_F(Rig, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    put_file("user/a.prf", "old");
    // By default this signal would end the process. When it is ignored, the write past the limit
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit disk{.rlim_cur = 100, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &disk);
    const bool written = write_file(user_file("a.prf"), std::string(200, 'x'));
    // The limit covers the whole process, so it is lifted before anything else is written. That
    // works because the hard limit stayed unlimited.
    disk.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &disk);

    EXPECT_FALSE(written);
    EXPECT_EQ(file_text("user/a.prf"), "old");
    EXPECT_THAT(*list_directory(CAVRUND_DIR_USER), UnorderedElementsAre("a.prf"));
}

TEST_F(Rig, ANameThatIsRefusedTouchesNothingInTheCurrentFolder) {
    std::filesystem::current_path(CAVRUND_DIR_TEXT);
    // Creating or removing a file updates its folder's time. Setting it back first reveals even a
    // temporary file that was deleted again.
    std::filesystem::last_write_time(".", {});
    EXPECT_FALSE(write_file("~home", "x"));
    EXPECT_EQ(std::filesystem::last_write_time("."), std::filesystem::file_time_type{});
}
