#include "script/dialect/numbers.h"

#include "core/text.h"

#include <cstdlib>
#include <string>

namespace dialect {

/// Decimal numbers are read as signed, those of other bases as unsigned: each keeps its low 32 bits.
std::optional<int32_t> parse_number(std::string_view text, int base) {
    const std::string digits(text);
    char* end = nullptr;
    const uint64_t value = base == 10 ? static_cast<uint64_t>(std::strtoll(digits.c_str(), &end, base))
                                      : std::strtoull(digits.c_str(), &end, base);
    if (end == digits.c_str()) return std::nullopt;
    while (is_space(*end)) end++;
    if (*end) return std::nullopt;
    return wrapped(static_cast<int64_t>(value));
}

} // namespace dialect
