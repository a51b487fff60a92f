/*
 * Reads party, guild and guild-option packets from rbuf into shared state, then repaints the
 * matching menu if it is the screen on top. Each handler parses into locals first and passes on a
 * status of zero or less, so a packet that cannot be read in full changes nothing.
 */
#include "receive/party.h"

#include "core/numbers.h"
#include "core/text.h"
#include "model/party.h"
#include "net/codec.h"
#include "net/connection.h"
#include "term/saved_screens.h"
#include "term/term.h"
#include "view/party_status.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr size_t MAX_MEMBERS_TEXT = 19;
constexpr size_t MAX_OWNER_TEXT = 49;
constexpr size_t MAX_ADDER_NAME = 19;

/// The code counts thirds of the sector: fours from the west, and ones from the north.
std::string_view hall_position(int code) {
    constexpr std::string_view UNKNOWN = "unknown";
    // A column has three rows but takes four codes, so 3 and 7 are gaps. Code 6 is 1 * 4 + 2, the
    // southern third of the middle column. A code outside 0 to 10 gives the same word as a gap.
    constexpr std::array<std::string_view, 11> WORDS{"north-western", "western", "south-western", UNKNOWN,
                                                     "northern",      "central", "southern",      UNKNOWN,
                                                     "north-eastern", "eastern", "south-eastern"};
    return has_index(WORDS, code) ? WORDS[code] : UNKNOWN;
}

int receive_membership(Membership& group, void (*draw)()) {
    uint8_t code;
    std::string name, members, owner;
    if (int status = Packet_scanf(rbuf, "%c%s%s%s", code, name, members, owner); status <= 0) return status;

    group = {name, cut(members, MAX_MEMBERS_TEXT), cut(owner, MAX_OWNER_TEXT)};

    // The guild options, or a listing of the server's, may cover the menu.
    if (party_mode && screen_depth() == party_screen_level) {
        const KeptCursor cursor;
        draw();
    }
    return 1;
}

} // namespace

int Receive_party() { return receive_membership(party_info, display_party_status); }

int Receive_guild() { return receive_membership(guild_info, display_guild_status); }

int Receive_guild_config() {
    uint8_t code;
    bool master;
    guild_type config;
    int32_t adders = 0, hall_x, hall_y, position;
    PacketReader packet(rbuf);
    packet.read("%c%d%d%d%d%d%d%d", code, master, config.flags, config.minlev, adders, hall_x, hall_y, position);
    std::string name;
    // Names beyond the slots of config.adder are still read, because the reader must consume the
    // whole packet; they are then dropped. The initial zero in adders gives the loop a defined
    // bound even when the header cannot be read.
    for (int i = 0; i < adders && packet.read("%s", name); i++) {
        if (has_index(config.adder, i)) config.adder[i] = cut(name, MAX_ADDER_NAME);
    }
    if (!packet.ok()) return packet.status();

    guild = config;
    guild_master = master;
    guildhall_wx = hall_x;
    guildhall_wy = hall_y;
    guildhall_pos = hall_position(position);

    if (guildcfg_mode && screen_depth() == guildcfg_screen_level) {
        const KeptCursor cursor;
        display_guild_config();
    }
    return 1;
}
