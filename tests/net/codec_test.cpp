/*
 * Checks how packets are written to and read from socket buffers by format string. Packet_printf
 * fills wbuf, the rig's server end sees the bytes, and bytes sent back reach rbuf through
 * Sockbuf_read before Packet_scanf or a PacketReader takes them apart. Several tests share one
 * rule: a packet is written or read whole, or the buffer stays as it was.
 */
#include "net/codec.h"

#include "net/connection.h"
#include "support/rig.h"

namespace {

/// Both directions of a real socket pair.
class Codec : public Rig {
protected:
    Codec() { connect(); }

    // Parsing does not touch the socket, so the bytes have to be pulled into rbuf first.
    void arrive(std::string_view bytes) {
        server.send_bytes(bytes);
        ASSERT_GT(Sockbuf_read(rbuf), 0);
    }
};

} // namespace

TEST_F(Codec, NumbersTravelWithTheirMostSignificantByteFirst) {
    // Values are cut to their field: 0x1FF becomes FF and 0x12345 becomes 2345. The sizes 1 + 2 +
    // 2 + 4 + 4 make 13.
    EXPECT_EQ(Packet_printf(wbuf, "%c%hd%hu%d%lu", 0x1FF, -2, 0x12345, -3, 0x01020304), 13);
    const std::string bytes = server.received();
    EXPECT_EQ(bytes, "\xFF\xFF\xFE\x23\x45\xFF\xFF\xFF\xFD\1\2\3\4");

    // The second copy is for the read below with other types.
    arrive(bytes + bytes);
    int byte, small, word, big, last;
    EXPECT_EQ(Packet_scanf(rbuf, "%c%hd%hu%d%lu", byte, small, word, big, last), 5);
    EXPECT_THAT((std::array{byte, small, word, big, last}), ElementsAre(255, -2, 0x2345, -3, 0x01020304));

    int8_t signed_byte;
    // The type of the variable decides the sign of %c. The byte FF was 255 in an int and is -1 in
    // an int8_t.
    Packet_scanf(rbuf, "%c%hu", signed_byte, word);
    EXPECT_THAT((std::array<int, 2>{signed_byte, word}), ElementsAre(-1, 0xFFFE));
}

TEST_F(Codec, ATextThatFillsItsBoundHasNoNulAndLosesACharacter) {
    for (const auto& [fmt, bound] : {std::pair{"%s%c", 80}, {"%I%c", 160}, {"%S%c", 256}}) {
        for (int length : {0, bound - 1, bound, bound + 20}) {
            Packet_printf(wbuf, fmt, std::string(length, 'x'), 7);
            const std::string bytes = server.received();
            // With %s, 79 characters and a NUL make 80 bytes. At 80 or 100 characters, 80 go out
            // and no NUL follows.
            EXPECT_EQ(bytes, length < bound ? std::string(length, 'x') + "\0\7"s : std::string(bound, 'x') + '\7');

            arrive(bytes);
            std::string text;
            int behind = 0;
            EXPECT_EQ(Packet_scanf(rbuf, fmt, text, behind), 2);
            // The reader keeps at most 79 of those 80 characters but must still consume all of
            // them, or the 7 behind would be misread.
            EXPECT_EQ(text, std::string(std::min(length, bound - 1), 'x'));
            EXPECT_EQ(behind, 7);
        }
    }
}

TEST_F(Codec, ShortDataConsumesNothingAndNeverReadsTheSocket) {
    arrive("\1\0\2ab"s);
    server.send_bytes("c\0"s);

    int code, number;
    std::string text;
    PacketReader reader(rbuf);
    EXPECT_TRUE(reader.read("%c%hd", code, number));
    // "ab" has no NUL yet, and the rest is still in the socket. After this failure the reader
    // refuses every further read, even of a single byte.
    EXPECT_FALSE(reader.read("%s", text));
    EXPECT_FALSE(reader.read("%c", code)) << "although that byte is there";
    EXPECT_EQ(reader.status(), 0);
    EXPECT_EQ(text, "ErRoR");

    Sockbuf_read(rbuf);
    // The failed reader did not move rbuf's position, so the packet is read again from its first
    // byte.
    EXPECT_EQ(Packet_scanf(rbuf, "%c%hd%s", code, number, text), 3);
    EXPECT_EQ(text, "abc");
}

TEST_F(Codec, ABadFormatIsReportedAndChangesNothing) {
    // In turn: a stray space, an unknown letter, an unfinished %h, too few and too many
    // conversions, and a number given for a text.
    for (const char* fmt : {"%c %c", "%c%x", "%c%h", "%c", "%c%c%c", "%c%s"})
        EXPECT_EQ(Packet_printf(wbuf, fmt, 1, 2), -1) << fmt;
    EXPECT_EQ(server.received(), "");
    EXPECT_EQ(warnings().front(), "Error in format string (\"%c %c\")");

    arrive("\1\2\3\4");
    std::string text;
    EXPECT_EQ(Packet_scanf(rbuf, "%d", text), -1);
    EXPECT_EQ(rbuf.unread().size(), 4);
    EXPECT_EQ(warnings().back(), "Error in format string (%d)");
}

TEST_F(Codec, APacketThatDoesNotFitIsRefusedWhole) {
    Sockbuf_init(wbuf, wbuf.sock, 5, SOCKBUF_WRITE);
    EXPECT_EQ(Packet_printf(wbuf, "%c%d", 1, 2), -1) << "a number never takes the last byte";
    EXPECT_EQ(Packet_printf(wbuf, "%c%s", 1, "long"), -1);
    // One byte, three letters and the NUL fill all five bytes. A number of the same total size was
    // refused above.
    EXPECT_EQ(Packet_printf(wbuf, "%c%s", 1, "fit"), 5);
    EXPECT_EQ(server.received(), "\1fit\0"s);
}

TEST_F(Codec, WhatTheSocketDoesNotTakeStaysForTheNextFlush) {
    std::string sent;
    // Each block repeats its own byte value, so lost or reordered data would show. The loop ends
    // once a flush leaves something behind in wbuf.
    for (int i = 0; wbuf.buf.empty(); i++) {
        const std::string block(5000, static_cast<char>(i));
        ASSERT_EQ(Sockbuf_write(wbuf, block), 5000);
        ASSERT_GE(Sockbuf_flush(wbuf), 0);
        sent += block;
    }
    const std::string first = server.received();
    EXPECT_TRUE(first + server.received() == sent);
}

TEST_F(Codec, AClosedPeerIsAResultAndNoSignal) {
    server.hang_up();
    EXPECT_EQ(Sockbuf_read(rbuf), 0);
    Packet_printf(wbuf, "%c", 1);
    // Writing to a closed socket would normally raise SIGPIPE and end the process.
    EXPECT_EQ(Sockbuf_flush(wbuf), -1);
    EXPECT_THAT(warnings(), ElementsAre("Can't write on socket"));
}

TEST_F(Codec, MisusingABufferWarnsAndKeepsItValid) {
    arrive("abc");
    // Nothing has been read yet, so there is not even one byte to step back over.
    Sockbuf_rollback(rbuf, 1);
    EXPECT_EQ(rbuf.unread(), "abc");
    // Only three bytes are there, and an advance by four drops just those.
    Sockbuf_advance(rbuf, 4);
    EXPECT_EQ(rbuf.unread(), "");
    EXPECT_EQ(Sockbuf_write(qbuf, std::string(70000, 'x')), -1);
    EXPECT_THAT(warnings(), ElementsAre("Sockbuf rollback too big", "Sockbuf advancing too far",
                                        "No write to locked socket buffer (7,65536,0,70000)"));
}
