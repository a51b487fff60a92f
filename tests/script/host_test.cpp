/*
 * Checks how the game and its Lua scripts meet: running chunks for a number or a text, calling
 * script functions with typed values, reading script files and reloading them. A failing script
 * gives the caller a neutral or empty result, and the tests look at the messages and warnings it
 * leaves. Script files are written for each test, and the values they set are read back through
 * further chunks.
 */
#include "model/messages.h"
#include "model/server.h"
#include "script/host.h"
#include "script/spell_tables.h"
#include "support/rig.h"

namespace {

using Host = Rig;

TEST_F(Host, AChunkGivesItsFirstResultOrANeutralOne) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"return 1, 2", 1, "1"}, {"return '12'", 12, "12"}, {"return 'abc'", 0, "abc"}, {"x = 5", 0, ""},
        {"return nil", 0, ""},   {"return {}", 0, ""},      {"return +", 0, ""},        {"return 1 / 0", 0, ""},
    };
    for (const auto& [chunk, number, text] : cases) {
        EXPECT_EQ(exec_lua(chunk), number) << chunk;
        EXPECT_EQ(string_exec_lua(chunk), text) << chunk;
    }
}

TEST_F(Host, AlertsBecomeVioletMessagesLineByLine) {
    // The percent sign must survive as text, and 199 of the 300 letters fit a message. The final
    // line break leaves the empty message that is newest.
    exec_lua("_ALERT('100%s\\n' .. strrep('x', 300) .. '\\n')");
    EXPECT_EQ(message_str(2), "\377vLUA: 100%s");
    EXPECT_EQ(message_str(1), "\377vLUA: " + std::string(199, 'x'));
    EXPECT_EQ(message_str(0), "\377vLUA: ");
}

TEST_F(Host, QuotedTextArrivesUnchanged) {
    // A digit right after byte 377 could be read as part of a numeric escape, and ]] would end a
    // long string.
    const std::string text = "\") error('x') --\\\n\r\3771]]";
    EXPECT_EQ(string_exec_lua("return " + script_quoted(text)), text);
}

TEST_F(Host, FunctionsAreCalledWithTypedValues) {
    exec_lua("function f(text, number, item) return text .. number, item.sval, item, nil end");
    inventory[3].sval = 7;
    // Each letter of sdOl types one result; O gives back the very pointer passed in, and the nil
    // under l becomes 0.
    EXPECT_THAT(call_lua("f", {"a", 1, &inventory[3]}, "sdOl").value(),
                ElementsAre(ScriptValue("a1"), ScriptValue(7), ScriptValue(&inventory[3]), ScriptValue(0)));

    EXPECT_FALSE(call_lua("f", {"a", 1, &inventory[3]}, "sx"));
    EXPECT_FALSE(call_lua("missing", {}, ""));
    EXPECT_THAT(warnings(), ElementsAre("ERROR in lua_call while calling 'f' from call_lua:\n  Unkown return type 'x'",
                                        "ERROR in lua_call while calling 'missing' from call_lua.\n"
                                        "Things should start breaking up from now on!"));
}

TEST_F(Host, ScriptsReadOnlyTheScriptDirectory) {
    put_file("scpt/inside.lua", "ran = 1\n");
    put_file("user/outside.lua", "escaped = 1\n");
    EXPECT_EQ(exec_lua("return vesk_dofile(0, 'inside.lua') == 0 and ran"), 1);
    exec_lua("cat_script('inside.lua')");

    for (const std::string& name : {"../user/outside.lua"s, library_file("user/outside.lua")}) {
        EXPECT_TRUE(vesk_dofile(name));
        exec_lua("dofile(" + script_quoted(name) + ") cat_script(" + script_quoted(name) + ")");
    }
    EXPECT_EQ(exec_lua("return escaped"), 0);
    // Had cat_script shown one of the refused files, its text would be the last message.
    EXPECT_EQ(last_message(), "ran = 1");
}

TEST_F(Host, FilesMayHaveWindowsLineEnds) {
    put_file("scpt/lines.lua", "text = [[a\r\nb]] .. 'c\\\r\nd'\r\n");
    EXPECT_FALSE(vesk_dofile("lines.lua"));
    EXPECT_EQ(string_exec_lua("return text"), "a\nbc\nd");
}

TEST_F(Host, LoginExportsTheServerFlagsAndFillsTheTables) {
    put_file("scpt/xml.lua", "broken broken");
    put_file("scpt/audio.lua", "order = 'audio'");
    // 0x0A sets bits 1 and 3, so TEMP0, TEMP1 and TEMP3 are 0, 2 and 8. The last finish_school
    // leaves a spell count of 2, hence /0/1.
    put_file("scpt/c-init.lua", "order = order .. RPG_SERVER .. FUN_SERVER .. TEMP0 .. TEMP1 .. TEMP3\n"
                                "__schools_num = 3\n"
                                "function finish_school(i) new_school(i, 'S' .. i, i); __tmp_spells_num = i end\n"
                                "function finish_spell(i) new_spell(i, 'spell'); order = order .. '/' .. i end");
    s_FUN = true;
    sflags_TEMP = 0x0A;
    open_lua();
    open_lua();
    EXPECT_EQ(string_exec_lua("return order"), "audio01028/0/1");
    ASSERT_EQ(schools.size(), 3u);
    EXPECT_EQ(schools[2].name, "S2");

    // Counts of 40000 and -1 must leave both tables empty.
    put_file("scpt/c-init.lua", "__schools_num = 40000; __tmp_spells_num = -1");
    reopen_lua();
    EXPECT_EQ(string_exec_lua("return order"), "audio");
    EXPECT_EQ(schools.size() + school_spells.size(), 0u);
}

TEST_F(Playing, AReloadWaitsUntilTheCommandIsOver) {
    put_file("scpt/c-init.lua", "version = 1");
    open_lua();
    // The prompt holds the Lua call open while the reload is asked for. Answering y gives 1 +
    // version 1 = 2, and kept is still 5 in the next call of the same command; the fresh state
    // with version 7 comes once the command is over.
    auto& answers = ask([] {
        const int during = exec_lua("kept = 5; return get_check2('Sure?', FALSE) + version");
        return std::pair(during, exec_lua("return kept"));
    });

    put_file("scpt/c-init.lua", "version = 7");
    reopen_lua();
    keys("y");
    EXPECT_EQ(answers, std::pair(2, 5));
    pass_time(100ms);
    EXPECT_EQ(exec_lua("return not kept and version"), 7);
}

} // namespace
