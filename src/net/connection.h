// The connection to the game server and its buffers.
#pragma once

#include "net/sockbuf.h"
#include "platform/sockets.h"

inline sockbuf_t rbuf; // from the server
inline sockbuf_t wbuf; // to the server
inline sockbuf_t qbuf; // requests that wait for a menu or prompt to close

/// The connection is in use. Cleared when the character has died, so that the last screens are left in peace.
inline bool initialized = false;

/// The program is on its way out.
inline bool c_quit = false;

/// Tunes a connected TCP socket for play and attaches it; -1 on failure.
int Net_init(Socket socket);

/// Makes any stream socket the connection, with empty buffers.
void Net_attach(Socket socket);

/// Says goodbye and closes the connection, if there is one. What is left in wbuf is not sent.
void Net_cleanup();

/// The socket to wait on; -1 when the connection is not in use.
int Net_fd();

/// Sends wbuf: 1 when there was something to send, 0 when not, -1 on failure.
int Net_flush();

/// Keeps a silent connection alive.
void do_keepalive();
