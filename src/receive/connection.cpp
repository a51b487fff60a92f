/*
 * Keeps the connection alive, measures its lag, and ends the session when the server says so. A
 * ping is either a request, which is echoed, or an answer to one of the client's own, which goes
 * through record_answer into ping_times and the lagometer. Quitting reads the code first and then
 * waits for the reason, which decides whether the tombstone comes before the exit.
 */
#include "receive/connection.h"

#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"
#include "model/account.h"
#include "model/lag.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/senders.h"
#include "net/sockbuf.h"
#include "platform/clock.h"
#include "platform/ticks.h"
#include "screens/tombstone.h"
#include "settings/account.h"
#include "term/saved_screens.h"
#include "view/lagometer.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr int64_t REASON_WAIT_MICROSECONDS = 5'000'000;

constexpr int MS_BETWEEN_PINGS = 1000;

/// Two answers that arrive closer together than this were held up on the way.
constexpr int MS_BETWEEN_BUNCHED_ANSWERS = 600;

int skip_bare_packet() {
    uint8_t code;
    return Packet_scanf(rbuf, "%c", code);
}

int lag_to_show() {
    if (ping_times[1] == PING_UNANSWERED) return PING_UNANSWERED;
    // Pings leave a second apart, so this is the gap between the two latest answers. Times of 100
    // and 900 ms give 200, which is bunched and shown as off the scale; 100 and 120 give 980, and
    // 100 is shown.
    const int64_t since_last_answer = int64_t{ping_times[0]} + MS_BETWEEN_PINGS - ping_times[1];
    return since_last_answer < MS_BETWEEN_BUNCHED_ANSWERS ? LAG_OFF_THE_SCALE : ping_times[0];
}

void record_answer(int id, Moment sent) {
    const int64_t age = int64_t{ping_id} - id;
    // Slot 0 belongs to the newest ping: with ping_id 12, an answer to 10 fills slot 2. Answers
    // too old for the table, or with an id still to come, are not recorded. An answer within the
    // same millisecond counts as 1.
    if (has_index(ping_times, age)) ping_times[age] = std::max(diff_ms(sent, current_moment()), 1);
    update_lagometer();
    if (age == 0) prt_lagometer(lag_to_show());
}

/// The reason may still be on its way, or never come: a server may hang up right after the code.
std::string await_quit_reason() {
    std::string reason;
    while (Packet_scanf(rbuf, "%s", reason) <= 0) {
        // Each wait has its own limit of five seconds, so a reason that arrives in pieces can take
        // longer in total.
        if (wait_readable(rbuf.sock, -1, REASON_WAIT_MICROSECONDS) <= 0 || Sockbuf_read(rbuf) <= 0) {
            return "unknown reason";
        }
    }
    return reason;
}

} // namespace

int Receive_keepalive() { return skip_bare_packet(); }

int Receive_end() { return skip_bare_packet(); }

int Receive_ping() {
    uint8_t code;
    bool is_answer;
    int32_t id;
    Moment sent{};
    std::string text;
    if (int status = Packet_scanf(rbuf, "%c%c%d%d%d%S", code, is_answer, id, sent.seconds, sent.microseconds, text);
        status <= 0) {
        return status;
    }
    // The id, time and text go back unchanged, so the sender can measure the trip by its own clock
    // alone.
    if (!is_answer) return send_packet("%c%c%d%d%d%S", PKT_PING, true, id, sent.seconds, sent.microseconds, text);

    record_answer(id, sent);
    return 1;
}

int Receive_account_info() {
    uint8_t code;
    int16_t flags;
    if (int status = Packet_scanf(rbuf, "%c%hd", code, flags); status <= 0) return status;

    acc_flags = flags;
    acc_got_info = true;
    display_account_information();
    return 1;
}

int Receive_quit() {
    Term_load();
    topline_icky = false;
    if (skip_bare_packet() <= 0) {
        plog("Can't read quit packet");
        return -1;
    }

    const std::string reason = await_quit_reason();
    // Only a death leads to the tombstone; any other reason goes straight to quit.
    if (contains(reason, "Killed by") || contains(reason, "Committed suicide")) {
        initialized = false;
        c_close_game(reason);
    }
    quit(reason);
}
