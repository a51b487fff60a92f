/*
 * Builds the requests that depend on the server's features or on the client's own state. The
 * feature test either picks between two layouts or, in send_if_known, leaves the packet out.
 * Everything ends up in wbuf, by way of send_packet or, for the options, as raw bytes.
 */
#include "net/senders.h"

#include "core/features.h"
#include "core/version.h"
#include "model/lag.h"
#include "model/map.h"
#include "model/options.h"
#include "platform/ticks.h"

#include <algorithm>

namespace {

constexpr size_t OPTION_SLOTS = 128;
constexpr size_t OLD_OPTION_SLOTS = 96;

template <class... Fields>
int send_if_known(const version_type& feature, std::string_view fmt, PacketCode code, const Fields&... fields) {
    return server_has(feature) ? send_packet(fmt, code, fields...) : 1;
}

} // namespace

int Send_look(int dir) { return send_packet(server_has(feature::look_at_position) ? "%c%hd" : "%c%c", PKT_LOOK, dir); }

int Send_autoinscribe(int item) { return send_if_known(feature::auto_inscription, "%c%hd", PKT_AUTOINSCRIBE, item); }

int Send_clear_actions() { return send_if_known(feature::clear_actions, "%c", PKT_CLEAR_ACTIONS); }

int Send_special_line(int type, int line) {
    return send_packet(server_has(feature::long_listings) ? "%c%c%d" : "%c%c%hd", PKT_SPECIAL_LINE, type, line);
}

int Send_skill_dev(int skill, int dev) {
    return send_if_known(feature::stored_skill_folds, "%c%d%c", PKT_SKILL_DEV, skill, dev);
}

int Send_suicide() {
    // The two bytes keep a stray code from killing the character.
    if (server_has(feature::guarded_suicide)) return send_packet("%c%c%c", PKT_SUICIDE, 1, 4);
    return send_packet("%c", PKT_SUICIDE);
}

int Send_options() {
    const std::string packet = static_cast<char>(PKT_OPTIONS) + option_bytes();
    // The room is checked first, so a full wbuf gives -1 at once and Sockbuf_write never has to
    // flush. A packet of 129 bytes needs room for 130.
    return packet.size() < wbuf.room() && Sockbuf_write(wbuf, packet) > 0 ? 1 : -1;
}

int Send_account_info() { return send_if_known(feature::account_commands, "%c", PKT_ACCOUNT_INFO); }

int Send_change_password(std::string_view old_pass, std::string_view new_pass) {
    return send_if_known(feature::account_commands, "%c%s%s", PKT_CHANGE_PASSWORD, old_pass, new_pass);
}

int Send_screen_dimensions() { return send_packet("%c%d%d", PKT_SCREEN_DIMENSIONS, screen_wid, screen_hgt); }

int Send_ping() {
    const Moment now = current_moment();
    const int status = send_packet("%c%c%d%d%d%S", PKT_PING, 0, ping_id + 1, now.seconds, now.microseconds, "");
    if (status <= 0) return status;

    // The counter moves only once the packet is in wbuf, so a failed ping uses up no number.
    ping_id++;
    // The newest ping stays in front and the oldest falls off: 30, 40, 50 becomes unanswered, 30,
    // 40.
    std::shift_right(ping_times.begin(), ping_times.end(), 1);
    ping_times.front() = PING_UNANSWERED;
    return 1;
}

std::string option_bytes() {
    std::string bytes;
    for (const option_type& option : option_info) bytes += *option.o_var;
    // Cuts or pads with zero bytes. Of 100 options an old server gets the first 96, a newer one
    // all 100 and 28 zeros.
    bytes.resize(server_has(feature::more_options) ? OPTION_SLOTS : OLD_OPTION_SLOTS);
    return bytes;
}
