/*
 * Owns the one socket to the server and the buffers around it. Net_init tunes a TCP socket and
 * hands it to Net_attach, which ties rbuf and wbuf to it and leaves qbuf without one. Net_flush
 * empties wbuf and notes the tick, and do_keepalive measures silence from that tick.
 */
#include "net/connection.h"

#include "core/log.h"
#include "net/senders.h"
#include "platform/clock.h"
#include "platform/ticks.h"

#include <cerrno>
#include <string>
#include <utility>

namespace {

constexpr int RECEIVE_SIZE = 65536;
constexpr int SEND_SIZE = 8192;

/// The system's buffers are this much larger than ours.
constexpr int SYSTEM_RESERVE = 256;

constexpr int KEEPALIVE_TICKS = 20;
constexpr int GOODBYE_DELAY_MS = 50;

Socket server;
int last_send_anything = 0;

void say_goodbye() {
    const std::string goodbye(1, PKT_QUIT);
    if (DgramWrite(server.fd(), goodbye) != 1) {
        GetSocketError(server.fd());
        DgramWrite(server.fd(), goodbye);
    }
    sleep_ms(GOODBYE_DELAY_MS);
}

} // namespace

int Net_init(Socket socket) {
    // Only a refusal here is fatal. The buffer sizes below are merely asked for, so play goes on
    // without them.
    if (SetSocketNoDelay(socket.fd(), 1) < 0) {
        plog("Can't set TCP_NODELAY on socket");
        return -1;
    }
    if (SetSocketSendBufferSize(socket.fd(), SEND_SIZE + SYSTEM_RESERVE) < 0) {
        plog_fmt("Can't set send buffer size to %d: error %d", SEND_SIZE + SYSTEM_RESERVE, errno);
    }
    if (SetSocketReceiveBufferSize(socket.fd(), RECEIVE_SIZE + SYSTEM_RESERVE) < 0) {
        plog_fmt("Can't set receive buffer size to %d", RECEIVE_SIZE + SYSTEM_RESERVE);
    }

    Net_attach(std::move(socket));
    return 0;
}

void Net_attach(Socket socket) {
    server = std::move(socket);
    // The lock stops Sockbuf_read and Sockbuf_flush before they could reach the descriptor -1.
    Sockbuf_init(qbuf, -1, RECEIVE_SIZE, SOCKBUF_READ | SOCKBUF_WRITE | SOCKBUF_LOCK);
    Sockbuf_init(rbuf, server.fd(), RECEIVE_SIZE, SOCKBUF_READ | SOCKBUF_WRITE);
    Sockbuf_init(wbuf, server.fd(), SEND_SIZE, SOCKBUF_WRITE);
    initialized = true;
}

void Net_cleanup() {
    if (server) say_goodbye();
    DgramClose(server);
    for (sockbuf_t* buffer : {&rbuf, &wbuf, &qbuf}) Sockbuf_cleanup(*buffer);
    initialized = false;
}

int Net_fd() { return initialized && !c_quit ? server.fd() : -1; }

int Net_flush() {
    if (wbuf.buf.empty()) return 0;
    if (Sockbuf_flush(wbuf) < 0) return -1;
    last_send_anything = ticks;
    return 1;
}

void do_keepalive() {
    // With the last flush at tick 100, the first keepalive is due at tick 120. It only enters
    // wbuf; the count restarts at the next Net_flush.
    if (ticks - last_send_anything >= KEEPALIVE_TICKS) Send_keepalive();
}
