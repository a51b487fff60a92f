// Waiting for the server's answers on the way from the contact to play, before the main loop reads for us.
// However TCP cuts the stream, an answer is collected until it is whole, and the bytes behind it are kept.
#pragma once

#include "core/scoped_value.h"
#include "net/connection.h"
#include "net/dispatch.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

enum class Answer {
    whole,
    missing,    // the time ran out before it began
    malformed,  // it made no sense, or the time ran out in the middle of it
    unreadable, // the socket failed
};

/// Reads an answer as a packet handler would: above 0 when done, 0 when bytes are missing, below 0 for nonsense.
using AnswerDecoder = std::function<int()>;

constexpr int ANSWER_SECONDS = 5;

/// Receives into `buffer` until `decode` is done with it. Quits when the server closes the connection.
Answer await_answer(const AnswerDecoder& decode, sockbuf_t& buffer = rbuf, int seconds = ANSWER_SECONDS);

/// Waits until rbuf holds at least one unread byte.
Answer await_bytes();

/// For the answer to a request that follows a key wait, during which the server may have started to send ordinary
/// packets, such as the echo of a keepalive: those in front of the answer go to their handlers.
/// Quits with the server's reason when it ends the session instead of answering.
Answer await_answer_among_packets(const AnswerDecoder& decode);

/// Quits with the server's reason if the next packet in rbuf ends the session.
void quit_if_turned_away();

/// A key wait takes an answer for an unknown packet and drops the read buffer. While this guard lives it stops in
/// front of it instead, so that an answer that has come early is still there for the step that asks for it.
class [[nodiscard]] KeptAnswers {
public:
    explicit KeptAnswers(std::initializer_list<uint8_t> first_bytes);

private:
    ScopedValue<decltype(receive_tbl)> handlers;
};
