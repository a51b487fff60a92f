// Turns received bytes into calls of the packet handlers.
//
// A handler decodes its packet from rbuf, code byte included, and gives 1 when it has handled it, -1 when the
// connection must end, and 0, having consumed nothing, when the packet is not yet whole. Having read its packet it may
// wait for keys, and that wait dispatches the packets behind it.
#pragma once

#include <array>

using PacketHandler = int (*)();

/// By packet code; filled at start-up.
inline std::array<PacketHandler, 256> receive_tbl;

/// Map rows arrived while a menu was open, so the server is asked to draw everything when it closes.
inline bool request_redraw = false;

/// The player is answering a request, perhaps in several prompts. Later requests wait until the answer has been sent.
inline bool answering_server = false;

/// Set by a handler that ends the key wait in which it runs. The packets behind it are meant for whatever comes
/// next, so they wait until it has ended, as they would had they arrived a moment later.
inline bool yield_to_key_wait = false;

/// How often the server has asked for a refresh during this turn of the main loop.
inline int flush_count = 0;

/// Dispatches the whole packets in rbuf; 0, or -1 when the connection must end.
int Net_packet();

/// One step of waiting: dispatches what is buffered, or else sleeps until the server speaks, a key is typed or
/// `microseconds` have passed, and then reads and dispatches once. 1, or -1 when the connection must end.
/// Quits when the server has closed the connection.
int Net_input(int microseconds);

/// Replays the requests in qbuf; to be called once a menu or prompt has let go of the screen.
int Flush_queue();
