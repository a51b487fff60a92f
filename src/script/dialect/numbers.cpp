#include "script/dialect/numbers.h"

#include "core/text.h"

#include <cstdlib>
#include <string>

namespace dialect {

std::optional<int32_t> parse_number(std::string_view text, int base) {
    const std::string digits(text);
    char* end = nullptr;
    const long long value = std::strtoll(digits.c_str(), &end, base);
    if (end == digits.c_str()) return std::nullopt;
    while (is_space(*end)) end++;
    if (*end) return std::nullopt;
    return wrapped(value);
}

} // namespace dialect
