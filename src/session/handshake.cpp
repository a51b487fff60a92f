#include "session/handshake.h"

#include "audio/mixer_settings.h"
#include "core/features.h"
#include "core/log.h"
#include "model/character.h"
#include "model/client_setup.h"
#include "model/map.h"
#include "net/senders.h"
#include "session/answers.h"

namespace {

struct Reply {
    uint8_t request = 0;
    uint8_t result = 0;
};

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
    if (await_answer(Receive_magic) != Answer::whole) return "Can't receive magic packet after verify";
    return std::nullopt;
}

void write_looks(std::span<const uint8_t> attrs, std::span<const uint8_t> chars) {
    for (size_t i = 0; i < attrs.size(); i++) Packet_printf(wbuf, "%c%c", attrs[i], chars[i]);
}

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

int read_play_reply(Reply& reply) {
    const std::string_view bytes = rbuf.unread();
    if (!bytes.empty() && bytes[0] != PKT_REPLY)
        quit_fmt("Not a reply packet after play (%d,%d,%d)", static_cast<uint8_t>(bytes[0]), rbuf.ptr, rbuf.buf.size());
    return Receive_reply(reply);
}

} // namespace

int Net_verify(std::string_view real, std::string_view account, std::string_view password) {
    if (send_packet("%c%s%s%s", PKT_VERIFY, real, account, password) <= 0 || Net_flush() <= 0)
        plog("Can't send verify packet");

    const auto problem = await_verification_problem();
    if (problem) plog(*problem);
    return problem ? -1 : 0;
}

int Net_start() {
    // The request takes most of the buffer, where the last key wait may have left answers to the server.
    Net_flush();
    write_play_request();
    if (Net_flush() <= 0) quit("Can't send start play packet");

    Reply reply;
    const Answer answer = await_answer_among_packets([&] { return read_play_reply(reply); });
    if (answer == Answer::missing) quit("No play packet reply received.");
    if (answer == Answer::unreadable) quit("Error reading play reply");
    if (answer == Answer::malformed || reply.request != PKT_PLAY) quit("Can't receive reply packet after play");
    if (reply.result != REPLY_SUCCESS) quit_fmt("Start play not allowed (%d)", reply.result);
    return Net_packet();
}
