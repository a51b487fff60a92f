/*
 * Checks the message history: its limits on count and size, and the filtered view used for recall.
 * Index 0 is the newest message, and the expected counts rely on each test starting with an empty
 * history.
 */
#include "model/messages.h"

#include <gtest/gtest.h>

TEST(MessageRing, HoldsTheNewest4095) {
    for (int i = 0; i < 5000; i++) c_message_add(std::to_string(i));
    ASSERT_EQ(message_num(), 4095);
    EXPECT_EQ(message_str(0), "4999");
    // 4999 - 4094 = 905 is the oldest message kept.
    EXPECT_EQ(message_str(4094), "905");
    EXPECT_EQ(message_str(4095), "");
    EXPECT_EQ(message_str(-1), "");
}

TEST(MessageRing, LongTextsPushOutOldMessagesAndTheirRepeats) {
    // When i % 7 is 6 the text repeats the one five messages back, so message 6 equals message 1.
    const auto text = [](int i) { return std::to_string(i % 7 == 6 ? i - 5 : i) + std::string(995, '.'); };
    for (int i = 0; i < 1000; i++) {
        c_message_add(text(i));
        ASSERT_LE(message_num(), 80);
        for (int age = 0; age < message_num(); age++) ASSERT_EQ(message_str(age), text(i - age));
    }
    EXPECT_GE(message_num(), 64);

    c_message_add(std::string(16384, 'x'));
    // A text of 16384 characters is not stored, and the newest message stays in place.
    EXPECT_EQ(message_str(0), text(999));
}

TEST(MessageRing, RecallMarksRepeatsAndSelects) {
    for (const char* text : {"one", "\376[Bob] hi", "two", "You hit.", "Target selected.", "You hit."})
        c_message_add(text);

    const auto all = recall_messages(ALL_MESSAGES);
    // Six went in, but "Target selected." is left out.
    ASSERT_EQ(all.size(), 5);
    EXPECT_FALSE(all[0].repeats_newer);
    EXPECT_EQ(all[3].text, "[Bob] hi");

    for (int i = 0; i < 2; i++) c_message_add("\376[Bob] bye");
    const auto chat = recall_messages(CHAT_LINES);
    ASSERT_EQ(chat.size(), 3);
    EXPECT_TRUE(chat[1].repeats_newer);
    EXPECT_FALSE(chat[2].repeats_newer);
}
