// Writes and reads the fields of packets, described by a format of nothing but conversions:
//
//     %c  one byte      %hd %hu  two bytes      %d %u %ld %lu  four bytes, the most significant first
//     %s %I %S  a text of at most 80, 160 or 256 bytes, ended by a NUL when it is shorter
//
// A conversion that does not fit the type of its argument is an error in the format.
#pragma once

#include "net/sockbuf.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

struct FieldValue {
    template <class Integer>
    requires std::integral<Integer> || std::is_enum_v<Integer> FieldValue(Integer value)
        : number(static_cast<uint32_t>(value)) {}
    FieldValue(const std::convertible_to<std::string_view> auto& value) : text(value), is_text(true) {}

    uint32_t number = 0;
    std::string_view text;
    bool is_text = false;
};

/// %hd and %d give signed numbers and the others unsigned ones, which are then narrowed to the variable's type.
struct FieldTarget {
    template <std::integral Integer>
    FieldTarget(Integer& target)
        : variable(&target),
          store([](void* variable, int64_t value) { *static_cast<Integer*>(variable) = static_cast<Integer>(value); }) {
    }
    FieldTarget(std::string& target) : text(&target) {}

    void* variable = nullptr;
    void (*store)(void* variable, int64_t value) = nullptr;
    std::string* text = nullptr;
};

int encode_fields(sockbuf_t& sbuf, std::string_view fmt, std::span<const FieldValue> values);
int decode_fields(sockbuf_t& sbuf, std::string_view fmt, std::span<const FieldTarget> targets);

/// Appends all the fields or none. Gives the number of bytes, or -1 when they do not fit or the format is bad.
template <class... Values>
int Packet_printf(sockbuf_t& sbuf, std::string_view fmt, const Values&... values) {
    return encode_fields(sbuf, fmt, std::array<FieldValue, sizeof...(Values)>{values...});
}

/// Gives the number of fields, or -1 for a bad format. It never reads the socket: when bytes are missing it gives 0
/// and consumes nothing, though it may have stored some fields, so targets should be locals.
template <class... Targets>
int Packet_scanf(sockbuf_t& sbuf, std::string_view fmt, Targets&... targets) {
    return decode_fields(sbuf, fmt, std::array<FieldTarget, sizeof...(Targets)>{targets...});
}

/// Reads one packet in several steps. The first step that falls short puts the read position back to the packet's
/// start and makes the later ones do nothing, so one look at the status is enough.
class PacketReader {
public:
    explicit PacketReader(sockbuf_t& sbuf) : sbuf(sbuf), start(sbuf.ptr) {}

    template <class... Targets>
    bool read(std::string_view fmt, Targets&... targets) {
        return ok() && settle(Packet_scanf(sbuf, fmt, targets...));
    }

    /// Much quicker than "%c", for packets that are read by the byte. 0 when the reader is not ok afterwards.
    uint8_t read_byte() { return ok() && (sbuf.ptr < sbuf.buf.size() || settle(0)) ? sbuf.buf[sbuf.ptr++] : 0; }

    /// Reads `count` bytes as they are.
    bool read_raw(size_t count, std::string& bytes);

    bool ok() const { return result > 0; }

    /// What a handler returns when the reader is not ok.
    int status() const { return result; }

private:
    bool settle(int step_result);

    sockbuf_t& sbuf;
    size_t start;
    int result = 1;
};
