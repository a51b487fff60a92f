/*
 * Runs the shipped Lua scripts inside a client that is already playing and checks what they return
 * and draw. The fixture puts a one-line server.lua in place before Lua is opened, so "Hello." is
 * the last message when a test begins. The tests then call script functions by name or run
 * snippets, and the destructor fails a test whose scripts left a newer message behind.
 */
#include "core/format.h"
#include "model/player.h"
#include "script/host.h"
#include "support/rig.h"

namespace {

struct ShippedScripts : Playing {
    ShippedScripts() {
        use_shipped("scpt");
        put_file("scpt/server.lua", "c_msg_print('Hello.')");
        open_lua();
    }

    // No script has complained since.
    ~ShippedScripts() override { EXPECT_EQ(last_message(), "Hello."); }
};

TEST_F(ShippedScripts, TheServerListIsDrawnAndRead) {
    const std::string reply = "<?xml version='1.0'?><meta><server host=\"one.example\" port=\"1234\">"
                              "<name>Cats &amp; 100%s</name><notes>Two\n lines</notes><players>1</players></server>"
                              "<server/><server host='two.example'/></meta>";
    // The middle server element has no host and is left out, so three elements give a count of 2.
    EXPECT_THAT(call_lua("meta_display", {reply}, "d").value(), ElementsAre(ScriptValue(2)));
    Term_fresh();
    // The entity in the name is decoded, while its percent sign comes out as plain text.
    EXPECT_THAT(row(3), testing::ContainsRegex("a\\) Cats & 100%s +one.example:1234 +1 player$"));
    EXPECT_EQ(row(4), "    Two lines");
    // Index 1 counts from 0 over the servers that were kept. Without a port attribute the port is
    // 18348.
    EXPECT_THAT(call_lua("meta_get", {reply, 1}, "sd").value(),
                ElementsAre(ScriptValue("two.example"), ScriptValue(18348)));

    // The third case is cut inside the first server tag, right after "host=".
    for (const std::string& junk : {""s, "</a></b><<meta"s, reply.substr(0, 40), std::string(80191, '<')})
        EXPECT_THAT(call_lua("meta_display", {junk}, "d").value(), ElementsAre(ScriptValue(0)));
}

TEST_F(ShippedScripts, EventsHaveNames) {
    EXPECT_EQ(string_exec_lua("return get_sound_index('browse_book') .. get_sound_index('none') .. get_sound_name(0)"
                              " .. get_sound_name(399) .. get_music_name(1) .. get_music_name(99)"),
              "7-1pagedungeon");
}

TEST_F(ShippedScripts, DescriptionsFitTheirPanel) {
    const std::pair<const char*, std::vector<const char*>> described[] = {
        {"race", {"Human", "Elf", "Dwarf", "Hobbit"}},
        {"class", {"Warrior", "Mage", "Rogue", "Priest"}},
        {"trait", {"N/A", "Stone-born", "Forge-born"}}};
    for (const auto& [kind, titles] : described) {
        const auto line = [&](const char* title, int number) {
            return string_exec_lua(format("return get_%s_diz('%s', %d)", kind, title, number));
        };
        EXPECT_EQ(line("Unknown", 0), "");
        for (const char* title : titles) {
            EXPECT_NE(line(title, 0), "") << title;
            for (int number = 0; number < 12; ++number) EXPECT_LE(line(title, number).size(), 60u) << title;
        }
    }
}

TEST_F(ShippedScripts, ABookListsWhatThePlayerCanCast) {
    give(0, 111, "a Grimoire", 1, 1);
    p_ptr->s_info[50].value = 10000;
    p_ptr->s_info[48].value = 5000;
    // Reads as 3, Teleport, nothing and 0. Names are counted from 1, so position 4 lies past the
    // three spells.
    EXPECT_EQ(string_exec_lua("return book_spells_num2(0, 1) .. get_spellname_in_book(0, 2) .. "
                              "get_spellname_in_book(0, 4) .. book_spells_num2(0, 255)"),
              "3Teleport0");
    EXPECT_EQ(string_exec_lua("return is_ok_spell(0, find_spell('Manathrust II')) .. "
                              "is_ok_spell(0, spell_x2(0, 1, 0, 0)) .. is_ok_spell(0, find_spell('None'))"),
              "100");

    // print_book2 runs while the arguments are evaluated, so the list is drawn before the
    // description that takes its result.
    exec_lua("print_spell_desc(spell_x2(0, 1, 0, 1), print_book2(0, 0, 1, 0)) Term_fresh()");
    EXPECT_THAT(row(3), testing::ContainsRegex("b\\) Teleport +Conveyance +1 +8 +95%"));
    EXPECT_THAT(row(6), HasSubstr("Moves you far"));
}

TEST_F(ShippedScripts, SpellsAskForWhatTheyNeed) {
    give(0, 111, "a Primer");
    give(1, 70, "a Scroll");
    // The script stops for keys, so its text reaches this reference after the typing: b picks item
    // 1 for Identify, n answers Teleport with 0.
    auto& asked = ask([] {
        return string_exec_lua("return pre_exec_spell_dir(0) .. pre_exec_spell_dir(2) .. pre_exec_spell_item(2) .. "
                               "pre_exec_spell_item(find_spell('Identify')) .. __pre_exec_item .. "
                               "pre_exec_spell_extra(find_spell('Teleport')) .. __pre_exec_extra");
    });
    type("bn");
    EXPECT_EQ(asked, "1001110");
}

} // namespace
