/*
 * Passes status packets straight to the functions that draw them, without keeping the values here.
 * Most handlers are one line: show_packet derives the variables to read from the parameter list of
 * the drawing function, so a format string and a function describe a whole packet. Drawing happens
 * while a BeneathMenu object is alive, and only after the packet has been read in full.
 */
#include "receive/status.h"

#include "core/features.h"
#include "core/text.h"
#include "net/codec.h"
#include "net/connection.h"
#include "term/saved_screens.h"
#include "view/sidebar.h"
#include "view/status_line.h"
#include "view/whereabouts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace {

constexpr size_t MAX_EXTRA_STATUS = 35;

/// The variable into which a parameter is read.
template <class Parameter>
using Local = std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, Parameter>;

/// Handles a packet whose fields are just the arguments of `draw`.
template <class... Parameters>
int show_packet(std::string_view fmt, void (*draw)(Parameters...)) {
    uint8_t code;
    // Text is held as std::string, since a string_view parameter needs storage that lasts until
    // the drawing is done.
    std::tuple<Local<Parameters>...> fields;
    // The format must name the code first and then one conversion for each parameter, in order and
    // of a fitting type. For prt_bpr, "%c%c%c" is the code and two arguments.
    const int status = std::apply([&](auto&... field) { return Packet_scanf(rbuf, fmt, code, field...); }, fields);
    if (status <= 0) return status;

    const BeneathMenu beneath;
    std::apply(draw, fields);
    return 1;
}

void show_away_mark(bool afk) {
    prt_AFK(afk);
    prt_depth();
}

// Adapts prt_extra_status to show_packet, so that the text is shortened before it is drawn.
void show_extra_status(std::string_view text) { prt_extra_status(cut(text, MAX_EXTRA_STATUS)); }

} // namespace

int Receive_state() { return show_packet("%c%hu%hu%hu", prt_state); }
int Receive_food() { return show_packet("%c%hu", prt_hunger); }
int Receive_blind() { return show_packet("%c%c", prt_blind); }
int Receive_confused() { return show_packet("%c%c", prt_confused); }
int Receive_fear() { return show_packet("%c%c", prt_afraid); }
int Receive_poison() { return show_packet("%c%c", prt_poisoned); }
int Receive_study() { return show_packet("%c%c", prt_study); }
int Receive_speed() { return show_packet("%c%hd", prt_speed); }
int Receive_cut() { return show_packet("%c%hd", prt_cut); }
int Receive_stun() { return show_packet("%c%hd", prt_stun); }
int Receive_bpr() { return show_packet("%c%c%c", prt_bpr); }
int Receive_monster_health() { return show_packet("%c%c%c", health_redraw); }
int Receive_AFK() { return show_packet("%c%c", show_away_mark); }
int Receive_extra_status() { return show_packet("%c%s", show_extra_status); }
int Receive_party_stats() { return show_packet("%c%d%d%s%d%d%d%d%d", prt_party_stats); }

int Receive_encumberment() {
    uint8_t code;
    // Starts cleared, so an entry the server does not send shows no hindrance.
    Encumbrance encumbrance{};
    PacketReader packet(rbuf);
    packet.read("%c", code);
    for (int i = 0; i < HINDRANCE_COUNT; i++) {
        // Servers without the feature leave this byte out. Reading it anyway would shift all the
        // entries after it by one.
        if (i != ROGUE_ARMOUR || server_has(feature::rogue_encumbrance)) packet.read("%c", encumbrance[i]);
    }
    if (!packet.ok()) return packet.status();

    const BeneathMenu beneath;
    prt_encumberment(encumbrance);
    return 1;
}
