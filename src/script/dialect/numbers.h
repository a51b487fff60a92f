// The dialect's numbers: 32-bit integers that wrap.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dialect {

constexpr int32_t wrapped(int64_t value) { return static_cast<int32_t>(value); }

/// A whole number with an optional sign and blanks around it, and nothing else.
std::optional<int32_t> parse_number(std::string_view text, int base = 10);

} // namespace dialect
