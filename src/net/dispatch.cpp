#include "net/dispatch.h"

#include "core/log.h"
#include "core/scoped_value.h"
#include "net/connection.h"
#include "net/senders.h"
#include "platform/clock.h"
#include "term/term.h"
#include "term/window_hooks.h"

#include <cstdint>
#include <utility>

namespace {

/// A server may open prompt within prompt without end. Beyond this depth its packets wait for the player's answers,
/// so that the stack cannot overflow.
constexpr int DEEPEST_NESTING = 100;

/// However much is buffered, the screen and the keys get their turn after this long.
constexpr int LONGEST_BATCH_MS = 50;

int running_handlers = 0;
int last_handled = 0;

enum class Dispatched { nothing, some, failure };

bool may_dispatch() { return running_handlers < DEEPEST_NESTING; }

int call(PacketHandler handler) {
    const ScopedValue nested(running_handlers, running_handlers + 1);
    return handler();
}

/// Where one packet cannot be made sense of, the start of the next is unknown too.
void lose_rest_of_buffer() { Sockbuf_clear(rbuf); }

Dispatched dispatch_one() {
    if (rbuf.unread().empty() || !may_dispatch()) return Dispatched::nothing;

    const size_t start = rbuf.ptr;
    const uint8_t code = rbuf.unread().front();
    if (!receive_tbl[code]) {
        Send_redraw(0);
        lose_rest_of_buffer();
        return Dispatched::some;
    }

    const int result = call(receive_tbl[code]);
    if (result > 0) {
        last_handled = code;
        return Dispatched::some;
    }
    if (result == 0 && rbuf.ptr == start) return Dispatched::nothing;

    lose_rest_of_buffer();
    if (result != -1) return Dispatched::some;
    if (code != PKT_QUIT) plog_fmt("Processing packet type (%d, %d) failed", code, last_handled);
    return Dispatched::failure;
}

Dispatched dispatch_until(int64_t deadline) {
    const Dispatched first = dispatch_one();
    Dispatched latest = first;
    while (!std::exchange(yield_to_key_wait, false) && latest == Dispatched::some && timeGetTime() < deadline) {
        latest = dispatch_one();
    }
    return latest == Dispatched::failure ? latest : first;
}

Dispatched dispatch_batch() { return dispatch_until(timeGetTime() + LONGEST_BATCH_MS); }

bool wait_for_server(int microseconds) {
    // Events that the front end has already read would not wake us.
    Term_xtra(TERM_XTRA_EVENT, 0);
    if (!Term->keys.empty()) microseconds = 0;
    return wait_readable(may_dispatch() ? Net_fd() : -1, window_hooks.event_descriptor(), microseconds) > 0;
}

} // namespace

int Net_packet() { return dispatch_until(INT64_MAX) == Dispatched::failure ? -1 : 0; }

int Net_input(int microseconds) {
    Dispatched dispatched = dispatch_batch();
    if (dispatched == Dispatched::nothing && wait_for_server(microseconds)) {
        const int buffered = Sockbuf_read(rbuf);
        if (buffered == 0) quit("Server closed the connection");
        if (buffered < 0) return -1;
        dispatched = dispatch_batch();
    }
    return dispatched == Dispatched::failure ? -1 : 1;
}

int Flush_queue() {
    if (!initialized) return 0;
    if (answering_server) return 1;

    Sockbuf_advance(rbuf, rbuf.ptr);
    if (qbuf.unread().size() > rbuf.room()) {
        plog("Can't copy queued data to buffer");
        return -1;
    }

    // The requests go in front: they came first, and what is buffered may end in half a packet.
    if (!qbuf.unread().empty()) {
        rbuf.buf.insert(0, qbuf.unread());
        Sockbuf_clear(qbuf);
        Net_packet();
    }

    if (std::exchange(request_redraw, false)) Send_redraw(0);
    return 1;
}
