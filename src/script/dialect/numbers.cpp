#include "script/dialect/numbers.h"

#include "core/text.h"

#include <cstdlib>
#include <string>

namespace dialect {

namespace {

/// A number of another base is read as unsigned and reaches its 32 bits by way of a double: one that rounds to 2^63
/// or more, a negative one among them, becomes 0.
int32_t through_double(uint64_t value) {
    const auto rounded = static_cast<double>(value);
    return rounded >= 0x1p63 ? 0 : wrapped(static_cast<int64_t>(rounded));
}

} // namespace

/// Decimal numbers are read as signed and keep their low 32 bits.
std::optional<int32_t> parse_number(std::string_view text, int base) {
    const std::string digits(text);
    char* end = nullptr;
    const int32_t value = base == 10 ? wrapped(std::strtoll(digits.c_str(), &end, base))
                                     : through_double(std::strtoull(digits.c_str(), &end, base));
    if (end == digits.c_str()) return std::nullopt;
    while (is_space(*end)) end++;
    if (*end) return std::nullopt;
    return value;
}

} // namespace dialect
