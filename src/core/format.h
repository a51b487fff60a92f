// The program's printf: the usual conversions, plus '^' to capitalise and '/' to escape quotes and backslashes.
// Arguments carry their types, so a conversion that does not fit its argument is a bad format, never a crash.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// Renders the pointer of a %v or %V conversion; `spec` is the conversion as it was written.
using vstrnfmt_aux_func = std::string (*)(std::string_view spec, const void* argument);
std::string vstrnfmt_aux_dflt(std::string_view spec, const void* argument);
inline vstrnfmt_aux_func vstrnfmt_aux = vstrnfmt_aux_dflt;

struct FormatArgument {
    template <class Integer>
    requires std::integral<Integer> || std::is_enum_v<Integer> FormatArgument(Integer number)
        : value(static_cast<int32_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const void* pointer) : value(pointer) {}
    FormatArgument(int* count) : value(count) {}
    FormatArgument(vstrnfmt_aux_func handler) : value(handler) {}

    std::variant<int32_t, double, std::string_view, const void*, int*, vstrnfmt_aux_func> value;
};

/// At most `max` - 1 characters (0 stands for 32767), of which one conversion gives at most 1023.
/// A bad format gives the empty text.
std::string vstrnfmt(size_t max, std::string_view fmt, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string strnfmt(size_t max, std::string_view fmt, const Arguments&... arguments) {
    return vstrnfmt(max, fmt, std::array<FormatArgument, sizeof...(Arguments)>{arguments...});
}

template <class... Arguments>
std::string strfmt(std::string_view fmt, const Arguments&... arguments) {
    return strnfmt(0, fmt, arguments...);
}

template <class... Arguments>
std::string format(std::string_view fmt, const Arguments&... arguments) {
    return strnfmt(std::string::npos, fmt, arguments...);
}
