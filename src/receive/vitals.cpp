/*
 * Reads the packets about the player's condition and figures, stores them in the player record and
 * marks the character window for redrawing. Values that also appear in the sidebar are drawn
 * straight away. Packets that differ only in their fields share a helper: receive_reserve takes a
 * maximum and a current value, and receive_figures takes a list of members. Values are stored only
 * after a complete read, and the low-reserve warnings come after storing because they test the
 * stored values.
 */
#include "receive/vitals.h"

#include "console/alerts.h"
#include "console/top_line.h"
#include "core/features.h"
#include "core/text.h"
#include "model/bonuses.h"
#include "model/options.h"
#include "model/player.h"
#include "model/store.h"
#include "model/windows.h"
#include "net/codec.h"
#include "net/connection.h"
#include "term/saved_screens.h"
#include "view/grades.h"
#include "view/sidebar.h"
#include "view/store_page.h"
#include "view/sub_windows.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr size_t MAX_SANITY_TEXT = 9;

/// Added to the level while the player has half a point of experience more than the packet says.
constexpr int HALF_EXP_FLAG = 1000;

// In the order of their packets.
constexpr std::array ABILITY_FIELDS{&player_type::skill_thn, &player_type::skill_thb, &player_type::skill_sav,
                                    &player_type::skill_stl, &player_type::skill_fos, &player_type::skill_srh,
                                    &player_type::skill_dis, &player_type::skill_dev, &player_type::num_blow,
                                    &player_type::num_fire,  &player_type::num_spell, &player_type::see_infra};
// Each list is the layout of its packet: values are assigned by position, so reordering, adding or
// removing an entry changes how the bytes are understood.
constexpr std::array PLUS_FIELDS{&player_type::dis_to_h,    &player_type::dis_to_d,   &player_type::to_h_ranged,
                                 &player_type::to_d_ranged, &player_type::to_h_melee, &player_type::to_d_melee};
constexpr std::array BONUS_FIELDS{&boni_col::spd,  &boni_col::slth, &boni_col::srch, &boni_col::infr, &boni_col::lite,
                                  &boni_col::dig,  &boni_col::blow, &boni_col::crit, &boni_col::shot, &boni_col::migh,
                                  &boni_col::mxhp, &boni_col::mxmp, &boni_col::luck, &boni_col::pstr, &boni_col::pint,
                                  &boni_col::pwis, &boni_col::pdex, &boni_col::pcon, &boni_col::pchr};

// Low means below a fifth of the maximum, in whole numbers: with a maximum of 99 the limit is 19,
// so 18 is low and 19 is not. With a maximum under 5 the limit is 0, and only a negative value
// counts. NO_RESERVE stands for a player without this reserve and gives no alarm.
bool is_low(int max, int current) { return max != NO_RESERVE && current < max / 5; }

void warn(std::string_view text) {
    warning_page();
    c_msg_format("\377R%s", text);
}

// The references point to the caller's fields in the player record, which lets Receive_hp and
// Receive_sp check them for a warning as soon as this returns a positive status.
int receive_reserve(int16_t& stored_max, int16_t& stored_current, void (*draw)(int max, int cur)) {
    uint8_t code;
    int16_t max, current;
    if (int status = Packet_scanf(rbuf, "%c%hd%hd", code, max, current); status <= 0) return status;

    stored_max = max;
    stored_current = current;
    p_ptr->window |= PW_CHARACTER;

    const BeneathMenu beneath;
    draw(max, current);
    return 1;
}

/// A packet of nothing but figures for the character sheet.
template <size_t N>
int receive_figures(const std::array<int16_t player_type::*, N>& fields) {
    uint8_t code;
    // Figures are collected here first, so a packet that breaks off halfway does not leave the
    // sheet with a mix of old and new values. The size N comes from the list of members: 6 for
    // PLUS_FIELDS and 12 for ABILITY_FIELDS.
    std::array<int16_t, N> figures;
    PacketReader packet(rbuf);
    packet.read("%c", code);
    for (int16_t& figure : figures) packet.read("%hd", figure);
    if (!packet.ok()) return packet.status();

    for (size_t i = 0; i < N; i++) p_ptr->*fields[i] = figures[i];
    p_ptr->window |= PW_CHARACTER;
    return 1;
}

} // namespace

int Receive_hp() {
    if (int status = receive_reserve(p_ptr->mhp, p_ptr->chp, prt_hp); status <= 0) return status;

    const BeneathMenu beneath;
    if (c_cfg.alert_hitpoint && is_low(p_ptr->mhp, p_ptr->chp)) warn("*** LOW HITPOINT WARNING! ***");
    return 1;
}

int Receive_sp() {
    if (int status = receive_reserve(p_ptr->msp, p_ptr->csp, prt_sp); status <= 0) return status;

    // Reached only after a successful read, so a stale value cannot set off the warning.
    if (c_cfg.alert_mana && is_low(p_ptr->msp, p_ptr->csp)) warn("*** LOW MANA WARNING! ***");
    return 1;
}

int Receive_stamina() { return receive_reserve(p_ptr->mst, p_ptr->cst, prt_stamina); }

int Receive_sanity() {
    uint8_t code, attr;
    std::string text;
    if (int status = Packet_scanf(rbuf, "%c%c%s", code, attr, text); status <= 0) return status;

    c_p_ptr->sanity = cut(text, MAX_SANITY_TEXT);
    c_p_ptr->sanity_attr = attr;
    p_ptr->window |= PW_CHARACTER;

    const BeneathMenu beneath;
    prt_sane(attr, c_p_ptr->sanity);
    // The server sends no number to compare, so the colour TERM_MULTI serves as the sign of low
    // sanity. The hitpoint option governs this warning too.
    if (c_cfg.alert_hitpoint && attr == TERM_MULTI) warn("*** LOW SANITY WARNING! ***");
    return 1;
}

int Receive_stat() {
    uint8_t code, stat;
    int16_t top, use, index, max;
    if (int status = Packet_scanf(rbuf, "%c%c%hd%hd%hd%hd", code, stat, top, use, index, max); status <= 0) {
        return status;
    }
    // The value is unsigned, so this one comparison keeps all four subscripts below in range. An
    // unknown stat is skipped as a handled packet.
    if (stat >= STAT_COUNT) return 1;

    p_ptr->stat_top[stat] = top;
    p_ptr->stat_use[stat] = use;
    p_ptr->stat_ind[stat] = index;
    p_ptr->stat_max[stat] = max;
    p_ptr->window |= PW_CHARACTER;

    const BeneathMenu beneath;
    prt_stat(stat, top, use, max);
    return 1;
}

int Receive_ac() {
    uint8_t code;
    int16_t base, bonus;
    if (int status = Packet_scanf(rbuf, "%c%hd%hd", code, base, bonus); status <= 0) return status;

    p_ptr->dis_ac = base;
    p_ptr->dis_to_a = bonus;
    p_ptr->window |= PW_CHARACTER;

    const BeneathMenu beneath;
    // The parts are stored separately, but the sidebar gets their sum: 30 and 12 are drawn as 42.
    prt_ac(base + bonus);
    return 1;
}

int Receive_plusses() { return receive_figures(PLUS_FIELDS); }

int Receive_skills() { return receive_figures(ABILITY_FIELDS); }

int Receive_gold() {
    uint8_t code;
    int32_t gold, balance;
    if (int status = Packet_scanf(rbuf, "%c%d%d", code, gold, balance); status <= 0) return status;

    p_ptr->au = gold;
    p_ptr->balance = balance;
    p_ptr->window |= PW_CHARACTER;

    // Drawn before the BeneathMenu object exists, because this line belongs to the store page
    // itself, while the sidebar figure below does not.
    if (shopping) c_store_prt_gold();
    const BeneathMenu beneath;
    prt_gold(gold);
    return 1;
}

int Receive_experience() {
    uint8_t code;
    int16_t level, max_lev, max_plv;
    int32_t max, current, next_level = 0;
    PacketReader packet(rbuf);
    packet.read("%c%hu%hu%hu%d%d%d", code, level, max_lev, max_plv, max, current, next_level);
    // Without the feature the start of the level is unknown, and the goal of the next level takes
    // its place.
    int32_t this_level = next_level;
    if (server_has(feature::level_start_experience)) packet.read("%d", this_level);
    if (!packet.ok()) return packet.status();

    // A level of 1025 means level 25 with the half point, so half_exp becomes 10; a plain 25
    // leaves it at 0. The flag must be removed before the level is stored.
    const bool half = level >= HALF_EXP_FLAG;
    half_exp = half ? 10 : 0;
    p_ptr->lev = half ? level - HALF_EXP_FLAG : level;
    p_ptr->max_lev = max_lev;
    p_ptr->max_plv = max_plv;
    p_ptr->max_exp = max;
    p_ptr->exp = current;
    exp_adv = next_level;
    exp_adv_prev = this_level;
    p_ptr->window |= PW_CHARACTER;
    // Takes no arguments, so the new values must already be stored when it is called.
    prt_level();
    return 1;
}

int Receive_boni_col() {
    uint8_t code, index;
    boni_col column{};
    PacketReader packet(rbuf);
    packet.read("%c%c", code, index);
    // One byte for each listed member, then the bytes of cb, then colour and symbol; the loops
    // must run in this order to match the packet.
    for (auto field : BONUS_FIELDS) packet.read("%c", column.*field);
    for (uint8_t& flags : column.cb) packet.read("%c", flags);
    if (!packet.read("%c%c", column.color, column.symbol)) return packet.status();
    if (index >= csheet_boni.size()) return 1;

    csheet_boni[index] = column;
    // The column is stored in any case, but an immediate repaint is needed only while the page
    // that shows the grid is open.
    if (csheet_page == SHEET_GRID) {
        p_ptr->window |= PW_CHARACTER;
        window_stuff();
    }
    return 1;
}
