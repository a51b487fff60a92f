/*
 * Fills the message history with ordinary, chat, noise and repeated messages, and checks which of
 * them a dump keeps and how it writes them.
 */
#include "files/message_log.h"

#include "model/server.h"
#include "support/rig.h"

namespace {

class MessageLog : public Rig {
protected:
    MessageLog() {
        for (const char* text : {"One.", "Two.", "\376[Ann] \377Ghi", "\376[Bob] Map sector 5?", "Target selected.",
                                 "Up\rdown\377", "You miss.", "You miss.", "You miss."})
            c_message_add(text);
    }
};

TEST_F(MessageLog, HasTheNewestLinesOldestFirstWithoutNoise) {
    EXPECT_EQ(dump_messages_aux(99, ALL_MESSAGES, false), "\nOne.\nTwo.\n[Ann] {Ghi\nUp\ndown{\nYou miss. (x3)\n\n");
    // The limit counts repeats singly and noise not at all: Ann's line, the two-part message and
    // three misses make 5. The flag drops colour codes, which otherwise show as a brace.
    EXPECT_EQ(dump_messages_aux(5, ALL_MESSAGES, true), "\n[Ann] hi\nUp\ndown\nYou miss. (x3)\n\n");
    EXPECT_EQ(dump_messages_aux(2, ALL_MESSAGES, true), "\nYou miss. (x2)\n\n");
}

TEST_F(MessageLog, AFileHasAHeadingAndItsFateIsTold) {
    server_name = "example";
    EXPECT_TRUE(dump_messages("chat.txt", 99, CHAT_LINES));
    EXPECT_EQ(file_text("user/chat.txt"), "  [Quellor 4.5.8 @ example Chat Dump]\n\n\n[Ann] {Ghi\n\n\n\n");
    EXPECT_EQ(last_message(), "Chat dump successful.");

    EXPECT_FALSE(dump_messages("no/such/folder", 99, ALL_MESSAGES));
    EXPECT_EQ(last_message(), "Message dump failed!");
}

} // namespace
