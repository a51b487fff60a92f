/*
 * Carries out the two exchanges that begin a session. Net_verify sends the account and expects a
 * reply followed by a magic packet, and it reports failure to the caller. Net_start sends the
 * character, options and looks, and it quits the program when the answer is missing or negative.
 * Both write to wbuf, flush, and then wait for answers in rbuf.
 */
#include "session/handshake.h"

#include "audio/mixer_settings.h"
#include "core/features.h"
#include "core/format.h"
#include "core/log.h"
#include "model/character.h"
#include "model/client_setup.h"
#include "model/map.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "net/senders.h"
#include "net/sockbuf.h"
#include "session/answers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr char UNUSABLE_PLAY_REPLY[] = "Can't receive reply packet after play";

struct Reply {
    uint8_t request = 0;
    uint8_t result = 0;
};

// Gives 1 for a whole reply and -1 for another packet. A status of 0 or less from the scan is
// passed on unchanged, so that await_answer can tell the cases apart.
int Receive_reply(Reply& reply) {
    uint8_t code;
    if (int status = Packet_scanf(rbuf, "%c%c%c", code, reply.request, reply.result); status <= 0) return status;
    if (code == PKT_REPLY) return 1;

    plog("Can't receive reply packet");
    return -1;
}

int Receive_magic() {
    uint8_t code;
    uint32_t magic;
    // A successful scan returns the number of fields read, which min reduces to the 1 that stands
    // for a whole answer. The values themselves are not used.
    return std::min(Packet_scanf(rbuf, "%c%u", code, magic), 1);
}

/// None when the server has accepted the account.
std::optional<std::string> await_verification_problem() {
    Reply reply;
    switch (await_answer([&] { return Receive_reply(reply); })) {
    case Answer::whole: break;
    case Answer::missing: return "No verify response";
    case Answer::malformed: return "Can't receive verify reply packet";
    case Answer::unreadable: return "Can't read verify reply packet";
    }
    if (reply.request != PKT_VERIFY) return format("Verify wrong reply type (%d)", reply.request);
    if (reply.result != REPLY_SUCCESS) return format("Verification failed (%d)", reply.result);
    // The magic packet is awaited only after a successful reply, as it follows that one.
    if (await_answer(Receive_magic) != Answer::whole) return "Can't receive magic packet after verify";
    return std::nullopt;
}

// Both spans must be equally long, since the length of attrs also governs chars.
void write_looks(std::span<const uint8_t> attrs, std::span<const uint8_t> chars) {
    for (size_t i = 0; i < attrs.size(); i++) Packet_printf(wbuf, "%c%c", attrs[i], chars[i]);
}

// The fields have no names on the wire, so their order matters, and the optional ones may be sent
// only to a server with that feature.
void write_play_request() {
    send_packet("%c%hd%hd%hd", PKT_PLAY, character.sex, character.race, character.pclass);
    if (server_has(feature::traits)) Packet_printf(wbuf, "%hd%hd%hd", character.trait, audio_sfx, audio_music);
    for (int16_t stat : character.stat_order) Packet_printf(wbuf, "%hd", stat);

    Sockbuf_write(wbuf, option_bytes());
    if (server_has(feature::big_map)) Packet_printf(wbuf, "%d%d", screen_wid, screen_hgt);

    write_looks(Client_setup.u_attr, Client_setup.u_char);
    write_looks(Client_setup.f_attr, Client_setup.f_char);
    write_looks(Client_setup.k_attr, Client_setup.k_char);
    write_looks(Client_setup.r_attr, Client_setup.r_char);
}

/// None when the next byte in rbuf begins a reply, or has not come yet.
std::optional<std::string> complaint_about_next_byte() {
    if (rbuf.unread().empty()) return std::nullopt;

    const uint8_t code = rbuf.unread().front();
    if (code == PKT_REPLY) return std::nullopt;
    return format("Not a reply packet after play (%d,%d,%d)", code, rbuf.ptr, rbuf.buf.size());
}

int read_play_reply(Reply& reply) {
    // Checked at every attempt, since handling ordinary packets changes what comes next in rbuf.
    if (const auto complaint = complaint_about_next_byte()) quit(*complaint);
    return Receive_reply(reply);
}

Reply await_play_reply() {
    const KeptAnswers kept{PKT_REPLY};

    const Answer beginning = await_bytes();
    if (beginning == Answer::missing) quit("No play packet reply received.");
    if (beginning == Answer::unreadable) quit("Error reading play reply");

    // Ordinary packets are put up with only if the reply comes behind them.
    const auto complaint = complaint_about_next_byte();
    Reply reply;
    if (await_answer_among_packets([&] { return read_play_reply(reply); }) != Answer::whole) {
        quit(complaint.value_or(UNUSABLE_PLAY_REPLY));
    }
    return reply;
}

} // namespace

int Net_verify(std::string_view real, std::string_view account, std::string_view password) {
    if (send_packet("%c%s%s%s", PKT_VERIFY, real, account, password) <= 0 || Net_flush() <= 0) {
        plog("Can't send verify packet");
    }

    const auto problem = await_verification_problem();
    if (problem) plog(*problem);
    return problem ? -1 : 0;
}

int Net_start() {
    // The request takes most of the buffer, where the last key wait may have left answers to the server.
    Net_flush();
    write_play_request();
    if (Net_flush() <= 0) quit("Can't send start play packet");

    const Reply reply = await_play_reply();
    if (reply.request != PKT_PLAY) quit(UNUSABLE_PLAY_REPLY);
    if (reply.result != REPLY_SUCCESS) quit_fmt("Start play not allowed (%d)", reply.result);
    // Every refusal has quit by now, so the caller gets the result of Net_packet.
    return Net_packet();
}
