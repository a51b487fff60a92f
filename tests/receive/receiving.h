// The fixture of the handlers' tests.
#pragma once

#include "core/version.h"
#include "net/connection.h"
#include "support/rig.h"

class Receiving : public Playing {
protected:
    /// Sends one packet a byte at a time. Nothing may be taken or drawn before its last byte, and nothing left after.
    template <class... Fields>
    void trickle(const Fields&... fields) {
        const std::string bytes = packet(fields...);
        const std::string before = screen();
        for (size_t sent = 0; sent < bytes.size(); ++sent) {
            ASSERT_EQ(rbuf.unread(), bytes.substr(0, sent));
            ASSERT_EQ(screen(), before);
            server.send_bytes(bytes.substr(sent, 1));
        }
        ASSERT_THAT(rbuf.unread(), IsEmpty());
    }
};
