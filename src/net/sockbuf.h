// A buffer for bytes on their way to or from a socket. Misuse and socket failures give a warning and -1.
#pragma once

#include <string>
#include <string_view>

enum {
    SOCKBUF_READ = 0x01,
    SOCKBUF_WRITE = 0x02,
    SOCKBUF_LOCK = 0x04,  // never touches a socket
    SOCKBUF_DGRAM = 0x10, // what cannot be sent whole is dropped
};

struct sockbuf_t {
    int sock = -1;
    int state = 0;
    size_t size = 0; // the most that `buf` may hold
    std::string buf;
    size_t ptr = 0; // how much of `buf` has been decoded

    std::string_view unread() const { return std::string_view(buf).substr(ptr); }
    size_t room() const { return buf.size() < size ? size - buf.size() : 0; }
};

void Sockbuf_init(sockbuf_t& sbuf, int sock, size_t size, int state);
void Sockbuf_cleanup(sockbuf_t& sbuf);
void Sockbuf_clear(sockbuf_t& sbuf);

/// Discards the first `n` bytes.
void Sockbuf_advance(sockbuf_t& sbuf, int n);

/// Moves the read position back by `n` bytes.
void Sockbuf_rollback(sockbuf_t& sbuf, int n);

/// Sends what the socket takes now and keeps the rest; gives the number of bytes sent.
int Sockbuf_flush(sockbuf_t& sbuf);

/// Appends raw bytes, all or none; gives their number, or 0 when there is no room even after a flush.
int Sockbuf_write(sockbuf_t& sbuf, std::string_view bytes);

/// Discards what has been decoded and receives once, waiting for a byte if none is there.
/// Gives the number of bytes now buffered, or 0 when the peer has closed.
int Sockbuf_read(sockbuf_t& sbuf);
