/*
 * Checks how PKT_SPECIAL_LINE fills the page browser that PKT_SPECIAL_OTHER opens. A line packet
 * carries the length of the listing, a line number, a colour and a text. Line -1 is the title, and
 * high numbers change special_page_size.
 */
#include "model/listing.h"
#include "receive/receiving.h"

#include <climits>

TEST_F(Receiving, LinesFillThePageBrowser) {
    server.send(PKT_SPECIAL_LINE, i32{0}, i32{0}, TERM_WHITE, "nobody is reading");
    EXPECT_THAT(screen(), Not(HasSubstr("nobody")));

    trickle(PKT_SPECIAL_OTHER);
    trickle(PKT_SPECIAL_LINE, i32{50}, i32{-1}, TERM_YELLOW, "Title");
    server.send(PKT_SPECIAL_LINE, i32{50}, i32{0}, TERM_WHITE, "a long first line");
    // The same line is sent again with a shorter text, so the rest of the longer one must be
    // erased.
    server.send(PKT_SPECIAL_LINE, i32{50}, i32{0}, TERM_WHITE, "first");
    EXPECT_THAT(screen(), StartsWith("Title\n\nfirst\n"));
    EXPECT_THAT(row(23), EndsWith("(1-20/50)"));

    server_version = {4, 4, 7};
    // Older servers send both numbers in 16 bits.
    trickle(PKT_SPECIAL_LINE, i16{9}, i16{-1}, TERM_WHITE, "Other");
    EXPECT_EQ(row(0), "Other");
    EXPECT_THAT(row(23), EndsWith("(1-9/9)"));
}

TEST_F(Receiving, HighLineNumbersSetThePageSize) {
    server.send(PKT_SPECIAL_OTHER);
    const struct {
        int line, page_size, first_row;
    } cases[]{{22, 20, 2}, {20, 21, 1}, {26, 18, 3}, {21, 21, 1}, {INT_MAX, 21, 1}};
    for (const auto& [line, page_size, first_row] : cases) {
        const std::string text = "after " + std::to_string(line);
        server.send(PKT_SPECIAL_LINE, i32{50}, i32{line}, TERM_WHITE, "");
        server.send(PKT_SPECIAL_LINE, i32{50}, i32{0}, TERM_WHITE, text);
        EXPECT_EQ(special_page_size, page_size);
        EXPECT_EQ(row(first_row), text);
    }

    type(" ");
    server.send(PKT_SPECIAL_LINE, i32{30}, i32{0}, TERM_WHITE, "the listing has shrunk");
    // The last page of 30 lines with 21 to a page starts at 30 - 21 = 9, so the position is pulled
    // back to it.
    EXPECT_EQ(cur_line, 9);
}
