/*
 * Wraps IPv4 TCP sockets: connecting, options, waiting, and sending and receiving.
 * CreateClientSocket resolves the host, opens a socket and connects, leaving the failed step in
 * sl_errno. Waiting goes through wait_readable, with the time set by SetTimeout for SocketReadable
 * and a fixed one for SocketRead. Single sends and receives share a retry for interrupted calls.
 */
#include "platform/sockets.h"

#include "core/text.h"
#include "platform/clock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <memory>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// After this long a peer that neither speaks nor closes counts as finished.
constexpr int64_t LONGEST_SILENCE_US = 10'000'000;

// Shared by all sockets: SetTimeout changes the wait of every later SocketReadable, whatever its
// descriptor.
int sl_timeout_s = 10;
int sl_timeout_us = 0;

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList resolve(const std::string& host, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // unique_ptr skips its deleter for null, so a failed lookup frees nothing.
    return {getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0 ? found : nullptr, freeaddrinfo};
}

Socket failure(int reason) {
    sl_errno = reason;
    return Socket();
}

int set_option(int fd, int level, int name, int value) { return setsockopt(fd, level, name, &value, sizeof value); }

// A signal that arrives before any data has moved makes the call fail with EINTR; it is then
// repeated, and other errors go to the caller.
int without_interruption(auto call) {
    for (;;) {
        if (const ssize_t result = call(); result >= 0 || errno != EINTR) return static_cast<int>(result);
    }
}

} // namespace

int SocketClose(int fd) {
    // Ends the connection even if another descriptor still refers to the socket, which close alone
    // would not do.
    shutdown(fd, SHUT_RDWR);
    return close(fd) == 0 ? 1 : -1;
}

Socket CreateClientSocket(const std::string& host, int port) {
    const AddressList addresses = resolve(host, 0);
    if (!addresses) return failure(SL_EHOSTNAME);

    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket) return failure(SL_ESOCKET);

    // Takes the first address found and tries no other. The lookup named no service, so the port
    // is filled in here, in network byte order.
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(addresses->ai_addr);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(socket.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return failure(SL_ECONNECT);
    return socket;
}

int GetPortNum(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    return getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? ntohs(address.sin_port) : -1;
}

std::string GetLocalHostName() {
    // The zeroed extra byte keeps the name terminated even if gethostname cuts it short.
    char name[HOST_NAME_MAX + 1] = {};
    gethostname(name, sizeof name - 1);
    const AddressList addresses = resolve(name, AI_CANONNAME);
    return cut(addresses && addresses->ai_canonname ? addresses->ai_canonname : name, MAX_SHORT_TEXT);
}

int SetSocketNoDelay(int fd, int flag) { return set_option(fd, IPPROTO_TCP, TCP_NODELAY, flag); }

int SetSocketSendBufferSize(int fd, int size) { return set_option(fd, SOL_SOCKET, SO_SNDBUF, size); }

int SetSocketReceiveBufferSize(int fd, int size) { return set_option(fd, SOL_SOCKET, SO_RCVBUF, size); }

int GetSocketError(int fd) {
    int error = 0;
    socklen_t size = sizeof error;
    // Reading SO_ERROR also clears it, so a second call no longer sees the same error. A return of
    // 0 means that errno was set, possibly to 0 for no error.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return -1;
    errno = error;
    return 0;
}

void SetTimeout(int seconds, int microseconds) {
    sl_timeout_s = seconds;
    sl_timeout_us = microseconds;
}

// The 64-bit factor keeps long timeouts from overflowing int: 3000 seconds are already
// 3'000'000'000 microseconds.
int SocketReadable(int fd) { return wait_readable(fd, -1, sl_timeout_s * int64_t{1'000'000} + sl_timeout_us); }

int DgramRead(int fd, std::span<char> buffer) {
    return without_interruption([&] { return recv(fd, buffer.data(), buffer.size(), 0); });
}

int DgramWrite(int fd, std::string_view bytes) {
    // The count may be smaller than bytes.size(), and the caller must keep the rest. A full send
    // buffer gives -1 with EAGAIN.
    return without_interruption([&] { return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); });
}

// The assignment swaps the old descriptor into a temporary, whose destructor closes it.
void DgramClose(Socket& socket) { socket = Socket(); }

std::string SocketRead(int fd, size_t size) {
    std::string bytes(size, '\0');
    size_t received = 0;
    // The limit starts anew with each piece, so a slow peer may take far longer than ten seconds
    // in all.
    while (received < size && wait_readable(fd, -1, LONGEST_SILENCE_US) > 0) {
        const int count = DgramRead(fd, std::span(bytes).subspan(received));
        if (count <= 0) break;
        received += count;
    }
    // Cuts off the unfilled zeros: 30 bytes received of 100 give a string of 30, and its length is
    // the caller's sign of an early end.
    bytes.resize(received);
    return bytes;
}
