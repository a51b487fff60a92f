// One function for each request to the server. A sender only appends its packet to wbuf: the next flush sends it,
// and any answer arrives as an ordinary packet. Each gives 1, or -1 when the buffer has no room for the packet.
#pragma once

#include "net/codec.h"
#include "net/connection.h"
#include "net/packet_codes.h"

#include <cstdint>
#include <string>
#include <string_view>

// Puts one packet into wbuf and folds the byte count of Packet_printf into 1, while zero and
// negative results pass through unchanged. The format needs one conversion for the code and one
// for each field, in the same order: "%c%hd%c" in Send_aim stands for PKT_AIM, item and dir. The
// format is an ordinary run-time argument here, so the compiler cannot match it with the fields,
// and a change to a packet must touch both.
template <class... Fields>
int send_packet(std::string_view fmt, PacketCode code, const Fields&... fields) {
    const int written = Packet_printf(wbuf, fmt, code, fields...);
    return written > 0 ? 1 : written;
}

// Moving and acting on the map.
inline int Send_search() { return send_packet("%c", PKT_SEARCH); }
// A direction takes one byte here and in the senders down to Send_locate, which differ only in
// their code.
inline int Send_walk(int dir) { return send_packet("%c%c", PKT_WALK, dir); }
inline int Send_run(int dir) { return send_packet("%c%c", PKT_RUN, dir); }
inline int Send_tunnel(int dir) { return send_packet("%c%c", PKT_TUNNEL, dir); }
inline int Send_open(int dir) { return send_packet("%c%c", PKT_OPEN, dir); }
inline int Send_close(int dir) { return send_packet("%c%c", PKT_CLOSE, dir); }
inline int Send_bash(int dir) { return send_packet("%c%c", PKT_BASH, dir); }
inline int Send_disarm(int dir) { return send_packet("%c%c", PKT_DISARM, dir); }
inline int Send_steal(int dir) { return send_packet("%c%c", PKT_STEAL, dir); }
inline int Send_spike(int dir) { return send_packet("%c%c", PKT_SPIKE, dir); }
// Names no item, only a direction; Send_throw is the one that carries both.
inline int Send_fire(int dir) { return send_packet("%c%c", PKT_FIRE, dir); }
inline int Send_locate(int dir) { return send_packet("%c%c", PKT_LOCATE, dir); }
inline int Send_go_up() { return send_packet("%c", PKT_GO_UP); }
inline int Send_go_down() { return send_packet("%c", PKT_GO_DOWN); }
inline int Send_stay() { return send_packet("%c", PKT_STAY); }
inline int Send_rest() { return send_packet("%c", PKT_REST); }
inline int Send_toggle_search() { return send_packet("%c", PKT_TOGGLE_SEARCH); }
// The code byte is the whole packet. do_keepalive sends it when nothing has been flushed for a
// while.
inline int Send_keepalive() { return send_packet("%c", PKT_KEEPALIVE); }

// Items.
inline int Send_drop(int item, int amt) { return send_packet("%c%hd%hd", PKT_DROP, item, amt); }
// Both numbers go as %hd, which takes two bytes, so item and amount must each fit in 16 bits.
inline int Send_destroy(int item, int amt) { return send_packet("%c%hd%hd", PKT_DESTROY, item, amt); }
inline int Send_take_off_amt(int item, int amt) { return send_packet("%c%hd%hd", PKT_TAKE_OFF_AMT, item, amt); }
// Gold goes as %d, not as the %hd of item amounts: a sum such as 100000 does not fit in 16 bits.
inline int Send_drop_gold(int amt) { return send_packet("%c%d", PKT_DROP_GOLD, amt); }
inline int Send_wield(int item) { return send_packet("%c%hd", PKT_WIELD, item); }
inline int Send_wield2(int item) { return send_packet("%c%hd", PKT_WIELD2, item); }
inline int Send_take_off(int item) { return send_packet("%c%hd", PKT_TAKE_OFF, item); }
inline int Send_observe(int item) { return send_packet("%c%hd", PKT_OBSERVE, item); }
inline int Send_uninscribe(int item) { return send_packet("%c%hd", PKT_UNINSCRIBE, item); }
inline int Send_quaff(int item) { return send_packet("%c%hd", PKT_QUAFF, item); }
inline int Send_read(int item) { return send_packet("%c%hd", PKT_READ, item); }
inline int Send_use(int item) { return send_packet("%c%hd", PKT_USE, item); }
inline int Send_zap(int item) { return send_packet("%c%hd", PKT_ZAP, item); }
inline int Send_fill(int item) { return send_packet("%c%hd", PKT_FILL, item); }
inline int Send_eat(int item) { return send_packet("%c%hd", PKT_EAT, item); }
inline int Send_activate(int item) { return send_packet("%c%hd", PKT_ACTIVATE, item); }
inline int Send_force_stack(int item) { return send_packet("%c%hd", PKT_FORCE_STACK, item); }
inline int Send_item(int item) { return send_packet("%c%hd", PKT_ITEM, item); }
// The item comes before the direction, as in the two senders below; Send_throw has them the other
// way round.
inline int Send_aim(int item, int dir) { return send_packet("%c%hd%c", PKT_AIM, item, dir); }
inline int Send_zap_dir(int item, int dir) { return send_packet("%c%hd%c", PKT_ZAP_DIR, item, dir); }
inline int Send_activate_dir(int item, int dir) { return send_packet("%c%hd%c", PKT_ACTIVATE_DIR, item, dir); }
// The packet has the direction first and the item second, the reverse of the parameters. Passing
// the fields in parameter order would put the item into the one-byte place.
inline int Send_throw(int item, int dir) { return send_packet("%c%c%hd", PKT_THROW, dir, item); }
inline int Send_inscribe(int item, std::string_view text) { return send_packet("%c%hd%s", PKT_INSCRIBE, item, text); }

// Targeting, talking and casting.
inline int Send_target(int dir) { return send_packet("%c%hd", PKT_TARGET, dir); }
// Directions for targeting go as %hd, unlike the single byte that the moves use.
inline int Send_target_friendly(int dir) { return send_packet("%c%hd", PKT_TARGET_FRIENDLY, dir); }
// The text goes as %S, where the other senders in this header use %s for theirs. The conversion is
// part of the packet's layout, so it cannot be swapped without a change at the server's end.
inline int Send_msg(std::string_view message) { return send_packet("%c%S", PKT_MESSAGE, message); }
inline int Send_spell(int item, int spell) { return send_packet("%c%hd%hd", PKT_SPELL, item, spell); }
// Has the same layout as Send_spell, so only the code tells the two apart.
inline int Send_pray(int book, int spell) { return send_packet("%c%hd%hd", PKT_PRAY, book, spell); }
// All six arguments go out every time, whichever of them a skill uses, so the layout stays fixed.
// The key and the direction take one byte each and the other four two bytes each, which makes 11
// bytes with the code.
inline int Send_activate_skill(int mkey, int book, int spell, int dir, int item, int aux) {
    return send_packet("%c%c%hd%hd%c%hd%hd", PKT_ACTIVATE_SKILL, mkey, book, spell, dir, item, aux);
}
inline int Send_ghost(int ability) { return send_packet("%c%hd", PKT_GHOST, ability); }

// Asking for a view, and housekeeping.
inline int Send_map(int mode) { return send_packet("%c%c", PKT_MAP, mode); }
// Mode 0 is also how the client recovers: it is sent after a packet with an unknown code, whose
// buffer is thrown away, and by Flush_queue when request_redraw is set.
inline int Send_redraw(int mode) { return send_packet("%c%c", PKT_REDRAW, mode); }
inline int Send_clear_buffer() { return send_packet("%c", PKT_CLEAR_BUFFER); }
// The key travels as a single byte, so only codes that fit in one can be sent this way.
inline int Send_raw_key(int key) { return send_packet("%c%c", PKT_RAW_KEY, key); }

// Stores and houses.
inline int Send_store_purchase(int item, int amt) { return send_packet("%c%hd%hd", PKT_PURCHASE, item, amt); }
// Shares its code and layout with Send_store_purchase. The direction stands where the item would
// be and the amount is fixed at 0, so a change to PKT_PURCHASE affects both.
inline int Send_purchase_house(int dir) { return send_packet("%c%hd%hd", PKT_PURCHASE, dir, 0); }
inline int Send_store_sell(int item, int amt) { return send_packet("%c%hd%hd", PKT_SELL, item, amt); }
inline int Send_store_examine(int item) { return send_packet("%c%hd", PKT_STORE_EXAMINE, item); }
// Only the gold goes as %d; the action, both items and the amount must fit in 16 bits.
inline int Send_store_command(int action, int item, int item2, int amt, int gold) {
    return send_packet("%c%hd%hd%hd%hd%d", PKT_STORE_COMMAND, action, item, item2, amt, gold);
}
inline int Send_store_leave() { return send_packet("%c", PKT_STORE_LEAVE); }
inline int Send_store_confirm() { return send_packet("%c", PKT_STORE_CONFIRM); }

// Skills, parties, guilds and the dungeon master.
inline int Send_skill_mod(int skill) { return send_packet("%c%d", PKT_SKILL_MOD, skill); }
inline int Send_party(int command, std::string_view text) { return send_packet("%c%hd%s", PKT_PARTY, command, text); }
inline int Send_guild(int command, std::string_view text) { return send_packet("%c%hd%s", PKT_GUILD, command, text); }
// Both numbers go as %d, although the command is an int16_t, while Send_guild takes an int and
// sends it as %hd. The format settles the layout, not the type of the parameter.
inline int Send_guild_config(int16_t command, int flags, std::string_view text) {
    return send_packet("%c%d%d%s", PKT_GUILD_CONFIG, command, flags, text);
}
inline int Send_admin_house(int dir, std::string_view text) {
    return send_packet("%c%hd%s", PKT_ADMIN_HOUSE, dir, text);
}
inline int Send_master(int command, std::string_view text) { return send_packet("%c%hd%s", PKT_MASTER, command, text); }
inline int Send_King(int type) { return send_packet("%c%c", PKT_KING, type); }

// Commands without arguments.
inline int Send_sip() { return send_packet("%c", PKT_SIP); }
inline int Send_telekinesis() { return send_packet("%c", PKT_TELEKINESIS); }
inline int Send_BBS() { return send_packet("%c", PKT_BBS); }
inline int Send_cloak() { return send_packet("%c", PKT_CLOAK); }

// Answers to the server's questions.
inline int Send_inventory_revision(int revision) { return send_packet("%c%d", PKT_INVENTORY_REVISION, revision); }
// This and the next three answers begin with the id of the request, so that the server can tell
// which question is meant. What follows differs: one byte for a key, %d for a number or a
// confirmation, %s for text.
inline int Send_request_key(int id, int key) { return send_packet("%c%d%c", PKT_REQUEST_KEY, id, key); }
inline int Send_request_num(int id, int num) { return send_packet("%c%d%d", PKT_REQUEST_NUM, id, num); }
inline int Send_request_str(int id, std::string_view text) { return send_packet("%c%d%s", PKT_REQUEST_STR, id, text); }
inline int Send_request_cfr(int id, int answer) { return send_packet("%c%d%d", PKT_REQUEST_CFR, id, answer); }
// Carries no id, unlike the answers above, so nothing in the packet tells which question it
// belongs to.
inline int Send_direction(int dir) { return send_packet("%c%c", PKT_DIRECTION, dir); }

// These depend on the server's version. What a server would not understand is left out, and counts as sent.
int Send_look(int dir);
int Send_autoinscribe(int item);
int Send_clear_actions();
int Send_special_line(int type, int line);
int Send_skill_dev(int skill, int dev);
int Send_suicide();
// Goes to every server; only the number of option bytes depends on the version.
int Send_options();
int Send_account_info();
// A result of 1 does not prove that the request went out: without the account feature nothing
// enters wbuf and the result is the same.
int Send_change_password(std::string_view old_pass, std::string_view new_pass);

// Reads screen_wid and screen_hgt at the time of the call, so they must be up to date before it.
int Send_screen_dimensions();

/// Sends the next ping, and makes room for its round trip in ping_times.
int Send_ping();

/// One byte for each option that the server knows, as PKT_OPTIONS and PKT_PLAY carry them.
std::string option_bytes();
