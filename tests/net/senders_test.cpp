/*
 * Compares what each sender puts on the wire with the exact bytes expected. A packet is its code
 * in the first byte, followed by the arguments with their most significant byte first and texts
 * ended by NUL. Some layouts depend on server_version, so one test tries the versions on both
 * sides of each change. The last tests cover the option table and a full send buffer. The senders
 * share one connection, so every call has to be followed by reading its bytes before the next one
 * runs.
 */
#include "net/senders.h"

#include "core/version.h"
#include "model/options.h"
#include "support/rig.h"

namespace {

using Bytes = std::vector<uint8_t>;

class Senders : public Rig {
protected:
    Senders() { connect(); }

    /// What reached the server from the sender that gave `result`.
    Bytes sent(int result) {
        EXPECT_EQ(result, 1);
        const std::string bytes = server.received();
        // The bytes become unsigned, so that -1 on the wire compares as 255.
        return {bytes.begin(), bytes.end()};
    }
};

} // namespace

TEST_F(Senders, WriteTheSameBytesForEveryServer) {
    // The entries of a braced list are evaluated in order, so each sender's bytes are collected
    // before the next one runs. Most numbers take two bytes: 258 in Send_drop is 1, 2, since 1 *
    // 256 + 2 = 258. Some layouts do not follow from the signature. Send_throw writes its second
    // argument first, as one byte. Send_purchase_house shares code 107 with Send_store_purchase
    // and fills the second number with 0. Send_store_command ends in a four-byte number after four
    // short ones. The text given to Send_master stops at its first NUL.
    const std::pair<Bytes, Bytes> cases[]{
        {sent(Send_search()), {84}},
        {sent(Send_walk(2)), {70, 2}},
        {sent(Send_run(3)), {71, 3}},
        {sent(Send_tunnel(4)), {72, 4}},
        {sent(Send_open(6)), {80, 6}},
        {sent(Send_close(7)), {103, 7}},
        {sent(Send_bash(8)), {94, 8}},
        {sent(Send_disarm(9)), {95, 9}},
        {sent(Send_steal(1)), {115, 1}},
        {sent(Send_spike(2)), {152, 2}},
        {sent(Send_fire(5)), {75, 5}},
        {sent(Send_locate(5)), {98, 5}},
        {sent(Send_stay()), {76}},
        {sent(Send_rest()), {112}},
        {sent(Send_toggle_search()), {100}},
        {sent(Send_go_up()), {105}},
        {sent(Send_go_down()), {106}},
        {sent(Send_keepalive()), {13}},
        {sent(Send_drop(1, 258)), {74, 0, 1, 1, 2}},
        {sent(Send_destroy(1, 2)), {77, 0, 1, 0, 2}},
        {sent(Send_take_off_amt(36, 2)), {66, 0, 36, 0, 2}},
        {sent(Send_drop_gold(0x01020304)), {110, 1, 2, 3, 4}},
        {sent(Send_wield(3)), {88, 0, 3}},
        {sent(Send_wield2(3)), {170, 0, 3}},
        {sent(Send_take_off(24)), {85, 0, 24}},
        {sent(Send_observe(3)), {151, 0, 3}},
        {sent(Send_uninscribe(3)), {92, 0, 3}},
        {sent(Send_quaff(3)), {82, 0, 3}},
        {sent(Send_read(3)), {83, 0, 3}},
        {sent(Send_use(3)), {86, 0, 3}},
        {sent(Send_zap(3)), {89, 0, 3}},
        {sent(Send_fill(3)), {97, 0, 3}},
        {sent(Send_eat(3)), {96, 0, 3}},
        {sent(Send_activate(3)), {93, 0, 3}},
        {sent(Send_force_stack(3)), {182, 0, 3}},
        {sent(Send_item(-1)), {61, 255, 255}},
        {sent(Send_aim(3, 6)), {73, 0, 3, 6}},
        {sent(Send_zap_dir(3, 6)), {126, 0, 3, 6}},
        {sent(Send_activate_dir(3, 6)), {127, 0, 3, 6}},
        {sent(Send_throw(5, 3)), {87, 3, 0, 5}},
        {sent(Send_inscribe(3, "@")), {91, 0, 3, '@', 0}},
        {sent(Send_target(133)), {90, 0, 133}},
        {sent(Send_target_friendly(0)), {117, 0, 0}},
        {sent(Send_msg("hi")), {46, 'h', 'i', 0}},
        {sent(Send_spell(1, 2)), {79, 0, 1, 0, 2}},
        {sent(Send_pray(1, 2)), {81, 0, 1, 0, 2}},
        {sent(Send_activate_skill(11, 2, 3, -1, 5, 6)), {155, 11, 0, 2, 0, 3, 255, 0, 5, 0, 6}},
        {sent(Send_ghost(2)), {113, 0, 2}},
        {sent(Send_map(19)), {99, 19}},
        {sent(Send_redraw(0)), {111, 0}},
        {sent(Send_clear_buffer()), {123}},
        {sent(Send_raw_key('J')), {156, 'J'}},
        {sent(Send_store_purchase(1, 2)), {107, 0, 1, 0, 2}},
        {sent(Send_purchase_house(4)), {107, 0, 4, 0, 0}},
        {sent(Send_store_sell(1, 2)), {62, 0, 1, 0, 2}},
        {sent(Send_store_examine(7)), {68, 0, 7}},
        {sent(Send_store_command(1, 2, 3, 4, 5)), {159, 0, 1, 0, 2, 0, 3, 0, 4, 0, 0, 0, 5}},
        {sent(Send_store_leave()), {108}},
        {sent(Send_store_confirm()), {109}},
        {sent(Send_skill_mod(9)), {65, 0, 0, 0, 9}},
        {sent(Send_party(2, "B")), {63, 0, 2, 'B', 0}},
        {sent(Send_guild(4, "")), {153, 0, 4, 0}},
        {sent(Send_guild_config(-2, 8, "B")), {132, 255, 255, 255, 254, 0, 0, 0, 8, 'B', 0}},
        {sent(Send_admin_house(6, "K")), {120, 0, 6, 'K', 0}},
        {sent(Send_master(1, "D\0t"s)), {118, 0, 1, 'D', 0}},
        {sent(Send_King(1)), {69, 1}},
        {sent(Send_screen_dimensions()), {131, 0, 0, 0, 66, 0, 0, 0, 22}},
        {sent(Send_ping()), {166, 0, 0, 0, 0, 1, 0, 0, 3, 232, 0, 0, 0, 0, 0}},
        {sent(Send_sip()), {167}},
        {sent(Send_telekinesis()), {168}},
        {sent(Send_BBS()), {169}},
        {sent(Send_cloak()), {171}},
        {sent(Send_inventory_revision(258)), {178, 0, 0, 1, 2}},
        {sent(Send_request_key(1, 'y')), {184, 0, 0, 0, 1, 'y'}},
        {sent(Send_request_num(1, 2)), {185, 0, 0, 0, 1, 0, 0, 0, 2}},
        {sent(Send_request_str(1, "x")), {186, 0, 0, 0, 1, 'x', 0}},
        {sent(Send_request_cfr(1, true)), {187, 0, 0, 0, 1, 0, 0, 0, 1}},
        {sent(Send_direction(8)), {60, 8}},
    };
    // A failure prints both byte lists, and the first byte tells which sender it was.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(Senders, FollowTheServersVersion) {
    // last_old is the newest version that still gets old_form. An empty old_form means that the
    // sender writes nothing. The other changes add or widen fields: Send_look goes from one byte
    // for 130 to two, and Send_special_line from two bytes for 258 to four.
    const struct {
        int (*send)();
        version_type last_old;
        Bytes old_form;
        Bytes new_form;
    } cases[]{
        {[] { return Send_look(130); }, {4, 4, 9, 3}, {78, 130}, {78, 0, 130}},
        {[] { return Send_autoinscribe(3); }, {4, 5, 5, 0}, {}, {135, 0, 3}},
        {Send_clear_actions, {4, 4, 5, 10}, {}, {125}},
        {[] { return Send_special_line(6, 258); }, {4, 4, 7, 0}, {64, 6, 1, 2}, {64, 6, 0, 0, 1, 2}},
        {[] { return Send_skill_dev(-1, 1); }, {4, 4, 8, 2}, {}, {128, 255, 255, 255, 255, 1}},
        {Send_suicide, {4, 4, 2, 3}, {114}, {114, 1, 4}},
        {Send_account_info, {4, 4, 2, 2}, {}, {179}},
        {[] { return Send_change_password("a", "b"); }, {4, 4, 2, 2}, {}, {180, 'a', 0, 'b', 0}},
    };
    for (const auto& [send, last_old, old_form, new_form] : cases) {
        server_version = last_old;
        EXPECT_EQ(sent(send()), old_form);
        server_version.extra++;
        EXPECT_EQ(sent(send()), new_form);
    }
}

TEST_F(Senders, OptionsTravelInTheOrderOfTheirTable) {
    // The four options lie far apart in the table, at 0, 43, 95 and 105, and all others are off. A
    // moved or missing entry would shift the later ones.
    c_cfg = {.rogue_like_commands = true, .big_map = true, .keep_topline = true, .flash_player = true};
    // One byte for the code and one for each of 128 options.
    Bytes expected(1 + 128);
    expected[0] = 116;
    for (int option : {0, 43, 95, 105}) expected[1 + option] = 1;
    EXPECT_EQ(sent(Send_options()), expected);

    server_version = {4, 5, 5, 0};
    // This version gets 96 options. Option 95 is the last to be sent, and the resize drops the 1
    // set for option 105.
    expected.resize(1 + 96);
    EXPECT_EQ(sent(Send_options()), expected);
}

TEST_F(Senders, AFullBufferRefusesAPacketWhole) {
    int accepted = 0;
    while (Send_msg(std::string(300, 'x')) == 1) accepted++;
    // Packets of five bytes fill the gap that is too short for another message, so the options
    // surely find no room.
    while (Send_drop(1, 1) == 1) {
    }
    EXPECT_EQ(Send_options(), -1);
    EXPECT_EQ(accepted, 31);
    // 31 * 257 + 44 * 5 = 8187 bytes. The exact sum shows that none of the refused packets left a
    // part behind.
    EXPECT_EQ(server.received().size(), 31 * 257 + 44 * 5);
}
