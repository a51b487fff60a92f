/*
 * Types into the line editor and the quantity, question and direction prompts, and checks their
 * answers, the top row and the message rings. answer starts a prompt, feeds it the keys one by one
 * and returns what it gave back; edited does the same for get_string. The history and the chat
 * channel outlast a prompt, so the order of the cases matters.
 */
#include "console/prompts.h"

#include "console/chat_channel.h"
#include "console/line_editor.h"
#include "console/targeting.h"
#include "console/top_line.h"
#include "model/messages.h"
#include "support/rig.h"

namespace {

class Prompts : public Playing {
protected:
    /// Runs a prompt to its end. In `typed`, "^A" stands for Ctrl+A.
    auto answer(auto prompt, std::string_view typed) {
        auto& result = ask(prompt);
        // Masking with 0x1F makes the control key: A is 0x41, so ^A becomes 1.
        for (size_t i = 0; i < typed.size(); i++) keys(std::string(1, typed[i] == '^' ? typed[++i] & 0x1F : typed[i]));
        return result.value();
    }

    std::optional<std::string> edited(std::string_view typed, int len = 30, std::string_view prompt = "Text: ") {
        return answer([=] { return get_string(prompt, len, prompt == CHAT_PROMPT ? "" : "abc"); }, typed);
    }
};

} // namespace

TEST_F(Prompts, TheEditorFollowsItsKeys) {
    // The first key replaces the default text, even if it is ^A, while a bare return keeps it. ^E
    // removes the word before the cursor: after four ^A the cursor stands behind world, and one of
    // the two spaces left over goes as well, which gives hello foo.
    const std::pair<const char*, std::optional<std::string>> cases[]{
        {"\r", "abc"},
        {"x\n", "x"},
        {"^A\r", ""},
        {"x\e", std::nullopt},
        {"x^X", ""},
        {"ac^Ab^V^D^Bd\b\x7F!^S\r", "b!"},
        {"one two^Q_^Q^Q<\r", "<one _two"},
        {"one two three^V^W_^W^W>\r", "one_ two three>"},
        {"hello world^E\r", "hello "},
        {"hello world foo^A^A^A^A^E\r", "hello foo"},
        {"hello^E^E\b\xE9\t\r", ""},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(edited(typed), expected) << typed;
    EXPECT_EQ(edited("1234567\r", 5), "12345");
}

TEST_F(Prompts, TheHistoryWrapsAndServesOnlyLongFields) {
    for (int i = 0; i < 31; i++) edited("line " + std::to_string(i) + "\r");
    EXPECT_EQ(edited("^P\r", 19), "");
    EXPECT_EQ(edited("^P^P\r", 20), "line 29");
    EXPECT_EQ(edited("^P^N\r"), "abc");
    EXPECT_EQ(edited("^P\r", 80, CHAT_PROMPT), "") << "the chat has its own";

    edited(std::string(30, 'x') + "\r");
    EXPECT_EQ(edited("^P\r", 20), std::string(20, 'x'));
}

TEST_F(Prompts, ALongLineScrollsWithTheCursor) {
    start([] { get_string("Text: ", 200); });
    keys("<" + std::string(100, '.') + ">");
    // The prompt takes 6 columns and the text 73, so of the 102 characters typed the last 73 show,
    // and after Ctrl+V the first 73.
    EXPECT_EQ(row(0), "Text: " + std::string(72, '.') + ">");
    keys("\x16");
    EXPECT_EQ(row(0), "Text: <" + std::string(72, '.'));
    EXPECT_EQ(Term_locate().x, 6);
}

TEST_F(Prompts, APasswordIsMaskedAndForgotten) {
    std::string password = "old";
    start([&] {
        Term_gotoxy(0, 5);
        askfor_aux(password, 30, ASKFOR_PRIVATE);
    });
    EXPECT_EQ(row(5), "(default)");
    keys("secret\b");
    EXPECT_EQ(row(5), "xxxxx");
    keys("\r");
    EXPECT_EQ(password, "secre");
    // ^P brings up no password, as a private field is not added to the history.
    EXPECT_EQ(edited("^P\r"), "abc");
}

TEST_F(Prompts, ChatLinesGoToTheChosenChannel) {
    // The channel chosen in one case stays for the next: /who comes after the party channel was
    // chosen and still gets no prefix, and ^F leaves Level for the prompt below.
    const std::pair<const char*, const char*> cases[]{
        {"hi\r", "hi"},     {"\thi\r", "!:hi"},   {"/who\r", "/who"},
        {"#:hi\r", "#:hi"}, {"^U^Uhi\r", "$:hi"}, {"^Fhi\r", "#:hi"},
    };
    for (const auto& [typed, line] : cases) EXPECT_EQ(edited(typed, 200, CHAT_PROMPT), line);

    start([] { get_string(CHAT_PROMPT, 200); });
    EXPECT_EQ(row(0), "Level:");
    keys("hi\x07");
    EXPECT_EQ(row(0), "Guild: hi");
}

TEST_F(Prompts, APastedColonIsNeverTakenForARecipient) {
    // Doubling the first colon keeps the text before it from being read as a recipient. One
    // already doubled stays as it is, and a channel prefix makes the doubling needless.
    Send_paste_msg("Sword: of: Doom");
    Send_paste_msg("Sword:: of Doom");
    chat_mode = CHAT_MODE_PARTY;
    Send_paste_msg("Sword: of Doom");
    EXPECT_EQ(server.received(),
              packet(PKT_MESSAGE, "Sword:: of: Doom", PKT_MESSAGE, "Sword:: of Doom", PKT_MESSAGE, "!:Sword: of Doom"));
}

TEST_F(Prompts, QuantitiesAreReadScaledAndBounded) {
    // Digits after k or m are decimals: 1k23456 is 1.23456 times 1000, cut to 1234, and k5 is 500.
    // A negative maximum turns the default from 1 into the whole amount: -20 gives 20, and
    // INT_MIN, which has no positive counterpart, gives INT_MAX.
    const std::tuple<int, const char*, int> cases[]{
        {20, "5\r", 5},
        {20, "50\r", 20},
        {20, "\r", 1},
        {-20, "\r", 20},
        {20, "all\r", 20},
        {20, "k\r", 20},
        {20, "\e", 0},
        {20, "-3\r", 0},
        {-1, "a\r", 1000000000},
        {-1, "3K\r", 3000},
        {-1, "1k5\r", 1500},
        {-1, "k5\r", 500},
        {-1, "2m25\r", 2250000},
        {-1, "1k23456\r", 1234},
        {-1, "9999m\r", INT_MAX},
        {INT_MIN, "\r", INT_MAX},
    };
    for (const auto& [max, typed, amount] : cases)
        EXPECT_EQ(answer([max = max] { return c_get_quantity("Amount: ", max); }, typed), amount) << typed;

    EXPECT_EQ(answer([] { return c_get_quantity(std::nullopt, 7); }, " "), 7);
    EXPECT_EQ(edited("a b\r"), "a b") << "the shortcut is for that prompt only";
}

TEST_F(Prompts, QuestionsTakeTheirDefaults) {
    for (const auto& [typed, with_yes, with_no] :
         {std::tuple{"x", true, false}, {"Y", true, true}, {"N", false, false}, {"\e", false, false}}) {
        EXPECT_EQ(answer([] { return get_check2("Sure?", true); }, typed), with_yes) << typed;
        EXPECT_EQ(answer([] { return get_check2("Sure?", false); }, typed), with_no) << typed;
    }
    // With true, return means no; with false, return and escape are passed over until Y comes.
    EXPECT_EQ(answer([] { return get_3way("Save?", true); }, "x\r"), ANSWER_NO);
    EXPECT_EQ(answer([] { return get_3way("Save?", false); }, "\r\eY"), ANSWER_YES);
}

TEST_F(Prompts, ADirectionMayBeATarget) {
    const std::pair<const char*, std::optional<int>> cases[]{{"4", 4},  {"-", 10},  {"+", 11},
                                                             {"x", {}}, {"*q", {}}, {"*6p2t", 5}};
    for (const auto& [typed, dir] : cases) EXPECT_EQ(answer(get_dir, typed), dir) << typed;
    // *q sends one 0, and *6p2t sends 0, 6, 128, 130 and 133, the last being 128 + 5 for t.
    EXPECT_EQ(server.received(), packet(PKT_TARGET, i16{0}, PKT_TARGET, i16{0}, PKT_TARGET, i16{6}, PKT_TARGET,
                                        i16{128}, PKT_TARGET, i16{130}, PKT_TARGET, i16{133}));
    EXPECT_EQ(row(0), "Target selected.");
}

TEST_F(Prompts, MarkersRouteAMessageToItsRings) {
    // \375\376 puts a line in the chat ring and keeps it out of the one without chat, \374 puts it
    // in both, and plain text stays out of the chat. The line of 1001 characters is not stored.
    for (const char* message : {"plain", "\375\376chat", "\374both"}) c_msg_print(message);
    c_msg_print(std::string(1001, 'x'));
    EXPECT_THAT((std::array{message_str(2), message_str(1), message_str(0)}), ElementsAre("plain", "\376chat", "both"));
    EXPECT_THAT((std::array{message_str_chat(2), message_str_chat(1), message_str_chat(0)}),
                ElementsAre("", "chat", "both"));
    EXPECT_THAT((std::array{message_str_msgnochat(1), message_str_msgnochat(0)}), ElementsAre("plain", "both"));
}

TEST_F(Prompts, AMessageLeavesAnOpenPromptAlone) {
    // The prompt keeps the top row while it waits, but the message is still recorded.
    start([] { get_check2("Sure?", false); });
    server.send(PKT_MESSAGE, "You are hit.");
    EXPECT_EQ(row(0), "Sure? [y/N]");
    EXPECT_EQ(last_message(), "You are hit.");
}
