/*
 * Formats text from printf-like specifications, including the extensions ^s, /s, r and v, and
 * checks that a bad format or argument yields an empty text and that long output is cut.
 */
#include "core/format.h"

#include <gtest/gtest.h>

TEST(Format, ConvertsEachKindOfArgument) {
    EXPECT_EQ(format("%d|%5ld|%-3u|%02X|%c|%5.1f|100%%", -7, 5, 2U, 10, 'x', 2.25F + 1),
              "-7|    5|2  |0A|x|  3.2|100%");
    // A width of -3 means left-aligned in 3 columns, and a null string prints as nothing.
    EXPECT_EQ(format("%-4s|%.2s|%*s|%s", "a", std::string("xyz"), -3, "b", static_cast<const char*>(nullptr)),
              "a   |xy|b  |");
    EXPECT_EQ(format("%^s and %/s", " hello", R"("a\b")"), R"( Hello and \"a\\b\")");
}

TEST(Format, ABadFormatOrArgumentGivesTheEmptyText) {
    for (const char* fmt : {"abc%5", "x%hd", "x%Ld", "x%5n", "x%2$d", "x%s", "x%f", "x%n", "x%d%d", "x%*d"})
        EXPECT_EQ(format(fmt, 5), "") << fmt;
    EXPECT_EQ(format("x%d", "text"), "");
    EXPECT_EQ(format("%" + std::string(120, '0') + "d", 5), "");
}

TEST(Format, CutsAtItsLimits) {
    // A limit of 4 leaves 3 characters, as in a C buffer that must also hold its terminator.
    EXPECT_EQ(strnfmt(4, "abcdef"), "abc");
    EXPECT_EQ(strnfmt(4, "%s%d", "abcdef", 1), "abc");
    EXPECT_EQ(strnfmt(4, "%/s", "ab\""), "ab") << "an escape is never cut in half";
    EXPECT_EQ(format("%s%s", std::string(2000, 'a'), std::string(2000, 'b')).size(), 2 * 1023);
}

TEST(Format, CountsAndCallsItsHandler) {
    int count = 0;
    const vstrnfmt_aux_func handler = [](std::string_view spec, const void* text) {
        return std::string(spec) + static_cast<const char*>(text);
    };
    // r takes the handler from the arguments, and v hands it the whole specification, %3v, with
    // the pointer.
    EXPECT_EQ(format("ab%n%r%3v", &count, handler, static_cast<const void*>("!")), "ab%3v!");
    EXPECT_EQ(count, 2);
}
