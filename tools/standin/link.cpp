/*
 * Carries packets over blocking TCP sockets on the loopback address. A Listener hands out
 * connected sockets, and a Link owns one of them until its destructor closes it. Writes only
 * append to a buffer, which goes out on a flush, when a read has used up the received bytes, or at
 * destruction. Reads take single bytes from the last received chunk and build numbers and texts
 * from them, high byte first.
 */
#include "standin/link.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace {

bool is_text(char kind) { return kind == 's' || kind == 'I' || kind == 'S'; }
size_t bound_of(char kind) { return kind == 's' ? 80 : kind == 'I' ? 160 : 256; }
int width_of(char kind) { return kind == 'b' ? 1 : kind == 'h' ? 2 : 4; }

void enable(int socket, int level, int option) {
    int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

} // namespace

Listener::Listener(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    enable(socket_, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket_, SOMAXCONN) != 0) {
        // Saved first, because building the message may change errno.
        int error = errno;
        throw std::system_error(error, std::generic_category(), "cannot listen on 127.0.0.1:" + std::to_string(port));
    }
}

int Listener::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

int Listener::accept() const {
    int client;
    // An interrupted call or a client that gave up before being accepted is no reason to stop, so
    // both just try again.
    while ((client = ::accept(socket_, nullptr, nullptr)) < 0)
        if (errno != EINTR && errno != ECONNABORTED) throw std::system_error(errno, std::generic_category(), "accept");
    enable(client, IPPROTO_TCP, TCP_NODELAY);
    return client;
}

Link::~Link() {
    flush();
    close(socket_);
}

void Link::put(char kind, int64_t number) {
    // Sends the high byte first: 300 as an 'h' goes out as 1 and 44.
    for (int byte = width_of(kind) - 1; byte >= 0; byte--) outgoing_ += static_cast<char>(number >> (8 * byte));
}

void Link::put(char kind, std::string_view text) {
    // The bound includes the closing zero, so an 's' keeps at most 79 characters.
    outgoing_ += text.substr(0, bound_of(kind) - 1);
    outgoing_ += '\0';
}

/// A client that has gone is noticed by the read that follows.
void Link::flush() {
    std::string_view rest = outgoing_;
    while (!rest.empty()) {
        // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection
        // into an error result instead of a signal that would end the process.
        ssize_t sent = ::send(socket_, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        rest.remove_prefix(sent);
    }
    outgoing_.clear();
}

bool Link::has_input() const {
    pollfd watched{.fd = socket_, .events = POLLIN};
    // A closed connection also counts as input; the read that follows then throws Hangup.
    return consumed_ < incoming_.size() || poll(&watched, 1, 0) > 0;
}

uint8_t Link::read_byte() {
    if (consumed_ == incoming_.size()) {
        // The client may be waiting for these replies before it sends more; without the flush both
        // sides would wait forever.
        flush();
        char bytes[4096];
        ssize_t received = recv(socket_, bytes, sizeof bytes, 0);
        if (received <= 0) throw Hangup{};
        incoming_.assign(bytes, received);
        consumed_ = 0;
    }
    return incoming_[consumed_++];
}

int Link::read_number(char kind) {
    uint32_t number = 0;
    for (int byte = 0; byte < width_of(kind); byte++) number = number << 8 | read_byte();
    // Only 'h' needs its sign extended: the bytes 255 and 254 give 65534, which becomes -2. A 'b'
    // stays between 0 and 255.
    return kind == 'h' ? static_cast<int16_t>(number) : static_cast<int32_t>(number);
}

std::string Link::read_text(char kind) {
    std::string text;
    // Without a zero the text ends at its bound, and the next byte belongs to the next field.
    while (text.size() < bound_of(kind)) {
        char c = read_byte();
        if (!c) break;
        text += c;
    }
    return text;
}

Fields Link::read(std::string_view layout) {
    Fields fields;
    int repeat = 0;
    for (char kind : layout) {
        if (std::isdigit(kind)) {
            repeat = repeat * 10 + kind - '0';
            continue;
        }
        // Leaves repeat at 0 for the next letter, so "6d" reads six integers and a plain letter
        // reads one field.
        for (repeat = std::max(repeat, 1); repeat > 0; repeat--) {
            if (is_text(kind))
                fields.texts.push_back(read_text(kind));
            else
                fields.numbers.push_back(read_number(kind));
        }
    }
    return fields;
}
