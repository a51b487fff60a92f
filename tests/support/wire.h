// Spells out packets for tests, apart from the client's own codec.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct i16 {
    int64_t value;
};

struct i32 {
    int64_t value;
};

/// Bytes as they are, without a NUL behind them.
struct raw {
    std::string_view bytes;
};

inline std::string wire_form(int byte) { return std::string(1, static_cast<char>(byte)); }
inline std::string wire_form(i16 number) {
    return {static_cast<char>(number.value >> 8), static_cast<char>(number.value)};
}
inline std::string wire_form(i32 number) { return wire_form(i16{number.value >> 16}) + wire_form(i16{number.value}); }
inline std::string wire_form(std::string_view text) { return std::string(text) + '\0'; }
inline std::string wire_form(raw bytes) { return std::string(bytes.bytes); }

/// A plain number is one byte and a text ends in a NUL: packet(PKT_INSCRIBE, i16{3}, "@q1").
template <class... Fields>
std::string packet(const Fields&... fields) {
    return (wire_form(fields) + ...);
}
