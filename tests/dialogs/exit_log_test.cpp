/*
 * Checks the offer to save the messages when the program ends: the question, the file name, and
 * the choice made beforehand through save_chat. The fixture fixes the clock and adds one game
 * message and one chat line, so names and contents can be compared exactly.
 */
#include "dialogs/exit_log.h"

#include "model/launch.h"
#include "model/messages.h"
#include "support/rig.h"

#include <cstdlib>
#include <filesystem>

namespace {

class ExitLog : public Rig {
protected:
    ExitLog() {
        setenv("TZ", "UTC", 1);
        tzset();
        // One day and 3723 seconds after the epoch is 1970-01-02 01:02:03, provided that the time
        // zone is UTC.
        set_wall_time(86400 + 3723);
        c_message_add("You \377rhit\377w it.");
        c_message_add("\376[Ann] bye");
    }
};

TEST_F(ExitLog, AsksWhichLogAndUnderWhichName) {
    start(offer_exit_log);
    EXPECT_EQ(row(0), "Save chat log/all messages? [y/a/N]");
    keys("a\r");
    // Colour escapes are written as "{", and the \376 that marks chat is dropped.
    EXPECT_EQ(file_text("user/quellor-messages_1970-01-02_01.02.03.txt"), "\nYou {rhit{w it.\n[Ann] bye\n\n");

    start(offer_exit_log);
    keys("ychat.txt\r");
    EXPECT_EQ(file_text("user/chat.txt"), "\n[Ann] bye\n\n");
}

TEST_F(ExitLog, EitherQuestionMayBeDeclined) {
    // Return takes the default, N; Escape gives up at the file name.
    for (const char* typed : {"\r", "y\e"}) {
        start(offer_exit_log);
        keys(typed);
        ASSERT_FALSE(waiting());
    }
    EXPECT_TRUE(std::filesystem::is_empty(library_file("user")));
}

TEST_F(ExitLog, TheCommandLineMayHaveDecided) {
    save_chat = SAVE_CHAT_LINES;
    start(offer_exit_log);
    EXPECT_EQ(file_text("user/quellor-chat_1970-01-02_01.02.03.txt"), "\n[Ann] bye\n\n");
}

TEST_F(Rig, WithoutMessagesNoLogIsOffered) {
    start(offer_exit_log);
    EXPECT_FALSE(waiting());
}

} // namespace
