/*
 * Runs small Lua chunks against the functions and records the game exposes and compares the
 * results as text, often several joined with .. into one string. The fixture sets up one school
 * and one spell, so index 0 exists and index 1 does not. The chunks of a test share one
 * interpreter and the same live records, so a value set in one row still holds in the next and the
 * order of rows matters.
 */
#include "model/item_filter.h"
#include "model/server.h"
#include "model/store.h"
#include "script/host.h"
#include "script/spell_tables.h"
#include "support/rig.h"

namespace {

struct Bindings : Playing {
    using Cases = std::initializer_list<std::pair<std::string, std::string>>;

    Bindings() {
        init_lua();
        init_schools(1);
        init_spells(1);
        exec_lua("function keep(text) complaint = text end");
    }

    static void expect_results(Cases cases) {
        for (const auto& [chunk, result] : cases) EXPECT_EQ(string_exec_lua(chunk), result) << chunk;
    }

    // The handler given to call stores the error text in complaint. Clearing it first means that a
    // chunk raising nothing yields an empty string and not the message of the row before.
    static void expect_errors(Cases cases) {
        for (const auto& [chunk, error] : cases)
            EXPECT_THAT(string_exec_lua("complaint = nil; call(function() " + chunk + " end, {}, 'x', keep) " +
                                        "return complaint"),
                        StartsWith(error))
                << chunk;
    }
};

// Shift counts wrap at 32: 33 shifts by 1, 34 by 2 and -1 by 31. bshr and arshift keep the sign,
// so -8 by 1 is -4; rshift fills with zeros, so -8 by 28 is 15. The smallest integer with a
// divisor of -1 is a case of its own, as its quotient does not fit 32 bits.
TEST_F(Bindings, BitsAndRemainders) {
    expect_results({{"return band('12', 10) .. bor(1, 2) .. bxor(5, 1) .. bnot(0)", "834-1"},
                    {"return bshl(1, 33) .. bshr(-8, 1) .. lshift(1, -1)", "2-4-2147483648"},
                    {"return rshift(-8, 28) .. arshift(-8, 34, 'extra')", "15-2"},
                    {"return mod(-7, 3) .. imod(7, -3) .. mod(-2147483647 - 1, -1)", "-110"}});
    expect_errors({{"mod(1, 0)", "attempt to divide by zero"},
                   {"imod(1, '0')", "attempt to divide by zero"},
                   {"lshift(1)", "bad argument #2 to `lshift'"}});
}

TEST_F(Bindings, ArgumentsAreTestedInOrderAndConverted) {
    expect_errors({{"band(1, 2, 3)", "error in function 'band'.\n     argument #3 is 'number'"},
                   {"prt('x', {}, {})", "error in function 'prt'.\n     argument #2 is 'table'; 'number' expected"},
                   {"c_msg_print(player)", "error in function 'c_msg_print'.\n     argument #1 is 'player_type'"},
                   {"c_msg_print()", "error in function 'c_msg_print'."}});

    // 256 + TERM_RED is cut to its low byte, 42 becomes text, '5' becomes a row, and 33 is the
    // character '!', put right after the 42 that starts in column 20.
    expect_results({{"prt(nil, 5, 0) c_prt(256 + TERM_RED, 42, '5', 20) Term_putch(22, 5, 1, 33) Term_fresh()", ""},
                    {"return Send_walk(2) + Send_inscribe(3, '@q1')", "2"}});
    pass_time(50ms);
    EXPECT_THAT(row(5), EndsWith(" 42!"));
    EXPECT_EQ(colour(20, 5), TERM_RED);
    EXPECT_EQ(server.received(), packet(PKT_WALK, 2, PKT_INSCRIBE, i16{3}, "@q1"));
}

TEST_F(Bindings, WildScreenCoordinatesAreHarmless) {
    // Seven values in three nested loops make 343 rounds. An error in one of them would leave
    // finished unset and the result 0.
    exec_lua("local wild = {-2147483647 - 1, -1, 0, 79, 80, 255, 2147483647}\n"
             "for _, x in wild do for _, y in wild do for _, n in wild do\n"
             "  prt('text', y, x) Term_gotoxy(x, y) Term_addstr(n, n, 'text') Term_addch(n, n) Term_erase(x, y, n)\n"
             "  Term_draw(x, y, n, n) Term_putch(x, y, n, n) Term_putstr(x, y, n, n, 'a\\255')\n"
             "end end end Term_fresh() finished = 1");
    EXPECT_EQ(exec_lua("return finished"), 1);
}

TEST_F(Bindings, ObjectsReferToTheLiveRecords) {
    p_ptr->window = 0x80000000;
    p_ptr->s_info[49].value = 1234;
    inventory[1].tval = 70;
    // Lua counts array elements from 1, so inventory[2] is element 1 in C++. Numbers are cut to
    // the width of the field: 65536 + 9 becomes 9, 200 reads back as -56, 300 as 44 and 40000 as
    // -25536. Assigning a whole record copies it, which is why Players_real[1] keeps level 9 when
    // player goes on to 10.
    expect_results({
        {"return player.window", "-2147483648"},
        {"return player.s_info[SKILL_SPELL + 1].value .. player.inventory[2].tval", "123470"},
        {"player.lev = 65536 + 9; return player == Players_real[2] and Players_real[2].lev", "9"},
        {"Players_real[1] = player; player.lev = 10; return Players_real[1].lev", "9"},
        {"player.recall_pos.wz = -3; player.wpos = player.recall_pos; return player.wpos.wz", "-3"},
        {"player.savefile[128] = 200; return player.savefile[128]", "-56"},
        {"player.stat_ind[1] = 5; player.stat_ind[1] = 'x'; return player.stat_ind[1]", "0"},
        {"return type(player.hostile) .. type(player.current_telekinesis) .. type(player.mst)", "nilnilnil"},
        {"player.current_telekinesis = player.inventory[2]; return player.current_telekinesis.tval", "70"},
        {"player.note = 'own'; return Players_real[2].note .. tolua.type(player.version)", "ownversion_type"},
        {"spell(0).mana = 300; spell(0).level = 40000; return spell(0).mana .. spell(0).level", "44-25536"},
        {"school(0).name = 5; return school(0).name .. type(spell(1)) .. new_spell(-1, 'x')", "5nil-1"},
        {"server_protocol = server_protocol + '1'; return server_protocol", "3"},
    });
    // The C++ records themselves must have changed, not values held by Lua.
    EXPECT_EQ(p_ptr->lev, 10);
    EXPECT_EQ(p_ptr->wpos.wz, -3);
    EXPECT_EQ(server_protocol, 3);
}

TEST_F(Bindings, WrongAssignmentsAndIndicesAreErrors) {
    const std::string assignment = "invalid type in variable assignment.\n     value is ";
    // The last three rows reach a field without a fitting object: a worldpos where a player
    // belongs, and the bare class tables player_type and spell_type.
    expect_errors({{"spell(0).skill_level = 'abc'", assignment + "'string'; 'number' expected."},
                   {"spell(0).name = {}", assignment},
                   {"player.wpos = nil", assignment},
                   {"player.wpos = player.version", assignment + "'version_type'; 'worldpos' expected."},
                   {"player.hostile = player", assignment},
                   {"player.s_info[1] = 5", assignment},
                   {"server_protocol = 'x'", assignment},
                   {"return Players_real[3]", "array indexing out of range."},
                   {"player.name[0] = 1", "array indexing out of range."},
                   {"return player.savefile[129]", "array indexing out of range."},
                   {"return player.name.first", "invalid type in array indexing."},
                   {"gettagmethod(tag(player), 'gettable')(player.wpos, 'lev')", "invalid 'self'"},
                   {"player_type.lev = 1", "invalid 'self'"},
                   {"return spell_type.name", "invalid 'self'"}});
}

TEST_F(Bindings, ItemsAreReadFromTheInventoryAndTheStore) {
    inventory[2] = {.sval = 4, .xtra9 = 9, .pval = -5};
    store.stock[0].xtra2 = 22;
    // Item -1 is store slot 0. Items out of range, and extra numbers 0 and 10 on either side of 1
    // to 9, give 0 and no error.
    expect_results({{"return get_inven_sval(0, 2) .. get_inven_pval(0, 2) .. get_inven_xtra(0, 2, 9)", "4-59"},
                    {"return get_inven_xtra(0, -1, 2) .. get_inven_xtra(0, 2, 0) .. get_inven_xtra(0, 2, 10)", "2200"},
                    {"return get_inven_sval(0, 38) .. get_inven_xtra(0, -2147483647 - 1, 1)", "00"}});
}

TEST_F(Bindings, AScriptFiltersTheItemPrompt) {
    give(0, 70, "a Scroll", 1, 0);
    give(1, 70, "another Scroll", 1, 1);
    // The filter's 256 and 257 are cut to a byte, 0 and 1, so a is refused and b accepted.
    exec_lua(
        "function filter(item) return 256 + item.sval end\n"
        "function choose() lua_set_item_tester(0, 'filter') return format('%d %d', c_get_item(0, 'Which? ', 3)) end");

    auto& chosen = ask([] { return string_exec_lua("return choose()"); });
    type("ab");
    EXPECT_EQ(chosen, "1 1");
    auto& cancelled = ask([] { return string_exec_lua("return choose()"); });
    type("\033");
    EXPECT_EQ(cancelled, "0 -1");

    exec_lua("lua_set_item_tester(5, nil)");
    EXPECT_EQ(item_tester_tval, 5);
    EXPECT_EQ(item_tester_hook, nullptr);
}

TEST_F(Bindings, SpellLevels) {
    p_ptr->s_info[49].value = 25000;
    // A skill level of 11 takes off 10 times 100, so 500 becomes -500 and the result -5, without
    // the bonus of 900. Spell power lifts the 20 that 1000 + 1000 would give to 24. The last row
    // agrees with a 32-bit product that wraps: 4500 * 5000 * 100 becomes -2044967296, and dividing
    // by 5000 and by 100 leaves -4089.
    expect_results({{"spell(0).skill_level = 1; return lua_get_level(0, 0, 5000, 50, 1, 0)", "50"},
                    {"return lua_get_level(0, 0, 0, 50, 1, 900)", "1"},
                    {"spell(0).skill_level = 11; return lua_get_level(0, 0, 500, 50, -50, 900)", "-5"},
                    {"spell(0).spell_power = 1; return lua_get_level(0, 0, 2000, 50, 1, 1000)", "24"},
                    {"return lua_get_level(0, 0, 5500, 5000, -9999, 0)", "-4089"}});
}

TEST_F(Bindings, SpellFailure) {
    // The last argument of the calls selects one of these. 37 and 30000 give the same chance, so
    // an oversized index is bounded. Stun up to 50 adds 15 to the chance of 15, and 51 adds 25.
    p_ptr->stat_ind = {10, 0, 37, 30000};
    expect_results({{"return lua_spell_chance(0, 30, 10, 5, 0, 0, 0)", "15"},
                    {"return lua_spell_chance(0, 30, 10, 5, 0, 0, 1)", "95"},
                    {"return lua_spell_chance(0, 200, 10, 5, 0, 0, 0)", "11"},
                    {"return lua_spell_chance(0, 70, 1, 1, 0, 0, 2) .. lua_spell_chance(0, 70, 1, 1, 0, 0, 3)", "1313"},
                    {"player.stun = 50; return lua_spell_chance(0, 30, 10, 5, 0, 0, 0)", "30"},
                    {"player.stun = 51; return lua_spell_chance(0, 30, 10, 5, 0, 0, 0)", "40"}});
}

} // namespace
