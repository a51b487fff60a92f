/*
 * Reads lists of words as a command line and checks the settings they change, along with the
 * server name and the account flag that are returned. The settings are globals, so the tests look
 * at them directly after a read.
 */
#include "desktop/command_line.h"

#include "audio/mixer_settings.h"
#include "desktop/keyboard.h"
#include "model/account.h"
#include "model/character.h"
#include "model/launch.h"
#include "model/server.h"
#include "platform/ticks.h"

#include <gtest/gtest.h>

namespace {

class Arguments : public testing::Test {
protected:
    CommandLine read(std::vector<std::string> typed) {
        // The words are kept in a member because the arguments point into them, and a test looks
        // afterwards at what was left in their place.
        words = std::move(typed);
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        return read_command_line(arguments);
    }

    std::vector<std::string> words;
};

TEST_F(Arguments, EachSwitchSetsItsOwnSetting) {
    const std::pair<const char*, bool (*)()> switches[] = {
        {"-C", [] { return server_protocol == 1; }},
        {"-F30", [] { return cfg_client_fps() == 30; }},
        {"-k", [] { return !disable_numlock; }},
        {"-m", [] { return skip_motd; }},
        {"-NAda", [] { return cname == "Ada" && !auto_reincarnation; }},
        {"-RBo", [] { return cname == "Bo" && auto_reincarnation; }},
        {"-P/a b", [] { return library_path == "/a b"; }},
        {"-q", [] { return quiet_mode; }},
        {"-u", [] { return no_lua_updates; }},
        {"-v", [] { return save_chat == SAVE_CHAT_LINES; }},
        {"-V", [] { return save_chat == SAVE_CHAT_ALL; }},
        {"-w", [] { return noweather_mode; }},
    };
    for (auto [option, is_set] : switches) {
        // Being off beforehand shows that no earlier switch in the list has set it too.
        EXPECT_FALSE(is_set()) << option;
        EXPECT_EQ(read({option}).svname, "");
        EXPECT_TRUE(is_set()) << option;
    }
}

TEST_F(Arguments, ANumberFollowsItsLetterDirectlyOrAsTheNextWord) {
    // Reading stops at the first character that is no digit, so 45x6 gives 45. A missing or
    // negative number gives 0, and one too large for an int gives the largest int.
    const std::pair<std::vector<std::string>, int> ports[] = {
        {{"-p123"}, 123}, {{"-p"}, 0}, {{"-p", "45x6"}, 45}, {{"-p", "-7"}, 0}, {{"-p99999999999"}, 2147483647}};
    for (const auto& [typed, port] : ports) {
        EXPECT_EQ(read(typed).svname, "");
        EXPECT_EQ(cfg_game_port, port) << typed.back();
    }
}

TEST_F(Arguments, TheLastLooseWordNamesTheServer) {
    EXPECT_EQ(read({"one", "my-host:99", "-m"}).svname, "my-host:99");
    EXPECT_EQ(read({"-N", "Ada", "host"}).svname, "host");
    EXPECT_EQ(read({"-", "-z", "host"}).svname, "host");
    EXPECT_EQ(read({std::string(100, 'h')}).svname, std::string(79, 'h'));

    // m takes no value, so the w behind it becomes a loose word and not a second switch.
    EXPECT_EQ(read({"-mw"}).svname, "w");
    EXPECT_FALSE(noweather_mode);
}

TEST_F(Arguments, ThePasswordIsTakenAndWiped) {
    EXPECT_FALSE(read({"host"}).names_account);

    // The word after the name is the password even when it starts with a dash, and its 7 bytes are
    // overwritten with zeros where they stood.
    EXPECT_TRUE(read({"-lAda", "-s cret"}).names_account);
    EXPECT_EQ(nick, "Ada");
    EXPECT_EQ(pass, "-s cret");
    EXPECT_EQ(words[1], std::string(7, '\0'));

    EXPECT_TRUE(read({"-l", "Bo"}).names_account);
    EXPECT_EQ(nick, "Bo");
    EXPECT_EQ(pass, "");
}

} // namespace
