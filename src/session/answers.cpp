#include "session/answers.h"

#include "core/log.h"
#include "core/text.h"
#include "net/packet_codes.h"
#include "platform/clock.h"
#include "platform/sockets.h"

#include <string_view>

namespace {

enum class Reception { bytes, time_up, closed, failed };

int64_t deadline_in(int seconds) { return timeGetTime() + seconds * 1000; }

Reception receive_before(int64_t deadline, sockbuf_t& buffer) {
    // A signal may end a wait early.
    for (int64_t left; (left = deadline - timeGetTime()) > 0;) {
        SetTimeout(left / 1000, left % 1000 * 1000);
        const int readable = SocketReadable(buffer.sock);
        if (readable == 0) continue;

        const int buffered = readable > 0 ? Sockbuf_read(buffer) : -1;
        return buffered > 0 ? Reception::bytes : buffered == 0 ? Reception::closed : Reception::failed;
    }
    return Reception::time_up;
}

int leave_answer_unread() { return 0; }

/// The handler of the next packet in rbuf; null when an answer comes next, or nothing.
PacketHandler next_handler() {
    if (rbuf.unread().empty()) return nullptr;

    const PacketHandler handler = receive_tbl[static_cast<uint8_t>(rbuf.unread()[0])];
    return handler == leave_answer_unread ? nullptr : handler;
}

} // namespace

Answer await_answer(const AnswerDecoder& decode, sockbuf_t& buffer, int seconds) {
    const int64_t deadline = deadline_in(seconds);
    for (;;) {
        if (const int status = decode()) return status > 0 ? Answer::whole : Answer::malformed;

        switch (receive_before(deadline, buffer)) {
        case Reception::bytes: break;
        case Reception::time_up: return buffer.unread().empty() ? Answer::missing : Answer::malformed;
        case Reception::closed: quit("Server closed the connection");
        case Reception::failed: return Answer::unreadable;
        }
    }
}

Answer await_bytes() {
    return await_answer([] { return !rbuf.unread().empty(); });
}

Answer await_answer_among_packets(const AnswerDecoder& decode) {
    return await_answer([&] {
        for (;;) {
            quit_if_turned_away();
            const PacketHandler handler = next_handler();
            if (!handler) return decode();
            if (const int status = handler(); status <= 0) return status;
            Net_flush(); // the server may hold its answer back until it has the handler's
        }
    });
}

void quit_if_turned_away() {
    if (!rbuf.unread().starts_with(PKT_QUIT)) return;

    // The reason matters more than its final NUL, for which a server that hangs up may not have found the time.
    const int64_t deadline = deadline_in(ANSWER_SECONDS);
    while (rbuf.unread().find('\0') == std::string_view::npos && receive_before(deadline, rbuf) == Reception::bytes) {
    }
    quit(until_nul(rbuf.unread().substr(1)));
}

KeptAnswers::KeptAnswers(std::initializer_list<uint8_t> first_bytes) : handlers(receive_tbl, receive_tbl) {
    for (uint8_t first_byte : first_bytes) receive_tbl[first_byte] = leave_answer_unread;
}
