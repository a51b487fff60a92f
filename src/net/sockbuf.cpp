/*
 * Moves bytes between a socket and the string inside a sockbuf_t. Writing appends, and flushes a
 * stream buffer only when room runs out; a flush erases what went out and keeps the rest in front.
 * Reading first drops the decoded bytes before ptr and then appends one receive behind the
 * undecoded ones. The state flags choose the path: a locked buffer never reaches the socket, and a
 * datagram buffer retries and is emptied by each flush.
 */
#include "net/sockbuf.h"

#include "core/log.h"
#include "platform/sockets.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>
#include <utility>

namespace {

constexpr int DATAGRAM_ATTEMPTS = 3;

/// The most that one receive takes: a whole screen, and little enough for the stack.
constexpr size_t RECEIVE_BLOCK = 16384;

template <class... Arguments>
int failure(std::string_view fmt, const Arguments&... arguments) {
    plog_fmt(fmt, arguments...);
    return -1;
}

// Must be asked right after the failed call, before anything else can change errno.
bool would_block() { return errno == EAGAIN; }

/// A datagram socket may fail with the error of an earlier packet, which is fetched before the next attempt.
int attempt_datagram(const sockbuf_t& sbuf, std::string_view direction, auto transfer) {
    for (int attempt = 1;; attempt++) {
        const int count = transfer();
        // A socket that is merely not ready counts as 0 bytes, without a warning or another
        // attempt.
        if (count >= 0 || would_block()) return std::max(count, 0);
        if (attempt == DATAGRAM_ATTEMPTS) return failure("Can't %s on socket (%d,%d)", direction, sbuf.sock, errno);
        if (GetSocketError(sbuf.sock) < 0) return failure("GetSocketError %s", direction);
    }
}

int send_datagram(sockbuf_t& sbuf) {
    const int sent = attempt_datagram(sbuf, "send", [&] { return DgramWrite(sbuf.sock, sbuf.buf); });
    if (sent > 0 && sent < std::ssize(sbuf.buf)) {
        plog_fmt("Can't write complete datagram (%d,%d)", sent, sbuf.buf.size());
    }
    // Cleared whatever the outcome, since a leftover would run together with the next datagram.
    Sockbuf_clear(sbuf);
    return sent;
}

int send_stream(sockbuf_t& sbuf) {
    const int sent = DgramWrite(sbuf.sock, sbuf.buf);
    if (sent < 0) return would_block() ? 0 : failure("Can't write on socket");
    // If the socket takes 60 of 100 bytes, the other 40 move to the front for the next flush.
    Sockbuf_advance(sbuf, sent);
    return sent;
}

int receive(const sockbuf_t& sbuf, std::span<char> block) {
    if (sbuf.state & SOCKBUF_DGRAM) return attempt_datagram(sbuf, "recv", [&] { return DgramRead(sbuf.sock, block); });

    const int count = DgramRead(sbuf.sock, block);
    if (count >= 0) return count;

    // A peer that closes with bytes of ours unread resets the connection; it has closed all the same.
    return would_block() || errno == ECONNRESET ? 0 : failure("Can't read on socket");
}

} // namespace

void Sockbuf_init(sockbuf_t& sbuf, int sock, size_t size, int state) { sbuf = {sock, state, size}; }

void Sockbuf_cleanup(sockbuf_t& sbuf) { sbuf = {}; }

void Sockbuf_clear(sockbuf_t& sbuf) {
    sbuf.buf.clear();
    sbuf.ptr = 0;
}

void Sockbuf_advance(sockbuf_t& sbuf, int n) {
    if (n < 0) return plog_fmt("Sockbuf advance negative (%d)", n);
    if (n > std::ssize(sbuf.buf)) plog("Sockbuf advancing too far");
    // A count beyond the end is only logged; erase stops at the end and leaves the buffer empty.
    sbuf.buf.erase(0, n);
    // The read position counts from the front, so it moves with the erased bytes: from 10,
    // dropping 4 gives 6 and dropping 15 gives 0.
    sbuf.ptr -= std::min<size_t>(n, sbuf.ptr);
}

void Sockbuf_rollback(sockbuf_t& sbuf, int n) {
    if (n < 0) return plog_fmt("Sockbuf rollback negative (%d)", n);
    if (std::cmp_greater(n, sbuf.ptr)) plog("Sockbuf rollback too big");
    sbuf.ptr -= std::min<size_t>(n, sbuf.ptr);
}

int Sockbuf_flush(sockbuf_t& sbuf) {
    if (!(sbuf.state & SOCKBUF_WRITE)) {
        plog("No flush on non-writable socket buffer");
        return failure("(state=%02x,ptr=%08x,size=%d,len=%d,sock=%d)", sbuf.state, sbuf.ptr, sbuf.size, sbuf.buf.size(),
                       sbuf.sock);
    }
    if (sbuf.state & SOCKBUF_LOCK) return failure("No flush on locked socket buffer (0x%02x)", sbuf.state);
    if (sbuf.buf.empty()) return 0;
    return sbuf.state & SOCKBUF_DGRAM ? send_datagram(sbuf) : send_stream(sbuf);
}

int Sockbuf_write(sockbuf_t& sbuf, std::string_view bytes) {
    if (!(sbuf.state & SOCKBUF_WRITE)) return failure("No write to non-writable socket buffer");
    if (bytes.size() > sbuf.room()) {
        // A locked buffer cannot be flushed to make room, and flushing a datagram buffer here
        // would split one packet in two.
        if (sbuf.state & (SOCKBUF_LOCK | SOCKBUF_DGRAM)) {
            return failure("No write to locked socket buffer (%d,%d,%d,%d)", sbuf.state, sbuf.size, sbuf.buf.size(),
                           bytes.size());
        }
        if (Sockbuf_flush(sbuf) < 0) return -1;
        // The socket may have taken only a part, so the room is measured again.
        if (bytes.size() > sbuf.room()) return 0;
    }
    sbuf.buf += bytes;
    return bytes.size();
}

int Sockbuf_read(sockbuf_t& sbuf) {
    if (!(sbuf.state & SOCKBUF_READ)) return failure("No read from non-readable socket buffer (%d)", sbuf.state);
    if (sbuf.state & SOCKBUF_LOCK) return 0;

    // Must come before the room is measured. An undecoded half packet moves to the front and ptr
    // returns to 0.
    Sockbuf_advance(sbuf, sbuf.ptr);
    if (!sbuf.room()) {
        static bool warned = false;
        // The warning is given once for all buffers together; later calls fail silently.
        if (std::exchange(warned, true)) return -1;
        return failure("Read socket buffer not big enough (%d,%d)", sbuf.size, sbuf.buf.size());
    }

    std::array<char, RECEIVE_BLOCK> block;
    // Asks for no more than fits, so buf stays within size: with 1000 bytes of room, at most 1000
    // are taken.
    const int count = receive(sbuf, std::span(block).first(std::min(block.size(), sbuf.room())));
    if (count <= 0) return count;
    sbuf.buf.append(block.data(), count);
    return sbuf.buf.size();
}
