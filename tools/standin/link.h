// Sockets on 127.0.0.1 and the encoding of packets, kept apart from the client's so that mistakes cannot cancel out.
//
// A layout names the fields of a packet: 'b', 'h' and 'd' are integers of one, two and four bytes, 's', 'I' and 'S'
// texts of at most 80, 160 and 256 bytes. When reading, a number before a letter repeats it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Thrown when the client has gone, or has sent something after which its bytes can no longer be followed.
struct Hangup {};

/// The fields of one client packet, in wire order.
struct Fields {
    std::vector<int> numbers;
    std::vector<std::string> texts;

    int operator[](size_t index) const { return numbers.at(index); }
};

class Listener {
public:
    /// Port 0 picks a free one. Throws std::system_error.
    explicit Listener(int port);

    int port() const;
    int accept() const;

private:
    int socket_;
};

/// One client's connection. What is written is collected and leaves when the next read has to wait.
class Link {
public:
    explicit Link(int socket) : socket_(socket) {}
    Link(const Link&) = delete;
    ~Link();

    void write(std::string_view layout, const auto&... fields) {
        size_t index = 0;
        (put(layout.at(index++), fields), ...);
    }
    void send(uint8_t code, std::string_view layout = "", const auto&... fields) {
        put('b', code);
        if constexpr (sizeof...(fields) > 0) write(layout, fields...);
    }
    void write_raw(std::string_view bytes) { outgoing_ += bytes; }
    void flush();

    /// Whether a read would begin without waiting.
    bool has_input() const;
    uint8_t read_byte();
    Fields read(std::string_view layout);

    /// Looks only at what has been received already.
    bool next_is(uint8_t byte) const { return consumed_ < incoming_.size() && uint8_t(incoming_[consumed_]) == byte; }

private:
    void put(char kind, int64_t number);
    void put(char kind, std::string_view text);
    int read_number(char kind);
    std::string read_text(char kind);

    int socket_;
    std::string outgoing_;
    std::string incoming_;
    size_t consumed_ = 0;
};
