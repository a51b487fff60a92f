// TCP sockets. Every call reports failure as -1, with the reason in errno.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

int SocketClose(int fd);

/// Owns a socket and closes it.
class Socket {
public:
    explicit Socket(int descriptor = -1) : descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor(other.release()) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~Socket() {
        if (*this) SocketClose(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }
    int fd() const { return descriptor; }
    int release() { return std::exchange(descriptor, -1); }

private:
    int descriptor;
};

/// Why CreateClientSocket last failed.
enum { SL_ESOCKET = 0, SL_EHOSTNAME = 3, SL_ECONNECT = 5 };
inline int sl_errno = SL_ESOCKET;

/// Connects to a dotted IPv4 address or a host name; no socket on failure.
Socket CreateClientSocket(const std::string& host, int port);

int GetPortNum(int fd);
std::string GetLocalHostName();

int SetSocketNoDelay(int fd, int flag);
int SetSocketSendBufferSize(int fd, int size);
int SetSocketReceiveBufferSize(int fd, int size);

/// Moves the socket's pending error into errno.
int GetSocketError(int fd);

/// How long the SocketReadable calls that follow will wait.
void SetTimeout(int seconds, int microseconds);

/// 1 when there is something to read or the peer has closed, 0 when the time ran out.
int SocketReadable(int fd);

/// One receive, which waits for the first byte; 0 when the peer has closed.
int DgramRead(int fd, std::span<char> buffer);

/// One send of as much as the system takes now. It never waits, and a closed peer is a failure, not a signal.
int DgramWrite(int fd, std::string_view bytes);

void DgramClose(Socket& socket);

/// Receives until `size` bytes have come, the peer closes or a receive fails.
std::string SocketRead(int fd, size_t size);
