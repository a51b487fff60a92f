/*
 * Compares a whole page for a tiny screen and then checks the naming of files, the backup of an
 * existing one and the messages. Files that a test puts in place first stand for earlier
 * screenshots, and their content afterwards tells whether they were kept.
 */
#include "files/screenshot.h"

#include "support/rig.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using Screenshot = Rig;

TEST_F(Screenshot, IsAWellFormedPageWithOneSpanForEachRunOfColour) {
    Term_resize(8, 2);
    Term_clear();
    Term_addstr(-1, TERM_L_RED, "<&>\037\001\344");
    Term_putch(7, 1, TERM_GREEN, '@');
    // The file gets the name as it is, while the title is escaped and has a blank for the control
    // character.
    xhtml_screenshot("a<b&\002c");

    // A run of one colour goes on across the end of a row: two blanks after the red text, the line
    // break and seven blanks before the '@' share one span.
    EXPECT_EQ(file_text("user/a<b&\002c.xhtml"),
              "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"DTD/xhtml1-strict.dtd\">\n"
              "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
              "<meta name=\"GENERATOR\" content=\"Quellor 4.5.8\"/>\n"
              "<title>a&lt;b&amp; c</title>\n</head>\n<body>\n"
              "<pre style=\"color: #ffffff; background-color: #000000; font-family: monospace\">\n"
              "<span style=\"color: #ff3030\">&lt;&amp;&gt;. \344</span><span style=\"color: #ffffff\">  \n"
              "       </span><span style=\"color: #009d44\">@\n"
              "</span>\n</pre>\n</body>\n</html>\n");
}

TEST_F(Screenshot, TakesTheNumberAfterTheHighest) {
    // Only the first two names count, so 11 is the highest: the third has another extension and
    // the fourth a blank where digits belong.
    for (const char* name :
         {"screenshot0003.xhtml", "screenshot0011.xhtml", "screenshot0050.txt", "screenshot 70.xhtml"})
        put_file("user/"s + name, "");
    xhtml_screenshot();
    EXPECT_TRUE(file_text("user/screenshot0012.xhtml"));
    EXPECT_EQ(last_message(), "Screenshot saved to screenshot0012.xhtml");
}

TEST_F(Screenshot, KeepsTheFirstFileOfAName) {
    put_file("user/town.xhtml", "first");
    silent_dump = true;
    xhtml_screenshot("town");
    EXPECT_EQ(last_message(), "");
    xhtml_screenshot("town");
    // silent_dump held for one screenshot; the second reports again and leaves the backup from the
    // first alone.
    EXPECT_EQ(last_message(), "Screenshot saved to town.xhtml");
    EXPECT_EQ(file_text("user/town.xhtml.bak"), "first");
}

TEST_F(Screenshot, OnlyAShortWriteIsReported) {
    xhtml_screenshot("no/such/folder");
    EXPECT_EQ(last_message(), "");

    put_file("user/town.xhtml", "first");
    // Writing past the size limit raises this signal, which would end the test program. Ignored,
    // it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, because an ordinary process could not raise it again.
    const rlimit tiny{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    xhtml_screenshot("town");
    // The limit applies to the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(last_message(), "\377rScreenshot could not be written!");
    // A failed write must leave the earlier screenshot under its name.
    EXPECT_EQ(file_text("user/town.xhtml"), "first");
}

} // namespace
