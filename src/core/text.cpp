/*
 * Compares, converts and cuts up byte strings. The two take functions shorten the caller's view
 * and return a view into the same characters, so the text behind it must outlive both.
 */
#include "core/text.h"

#include "core/numbers.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string mapped(std::string_view text, int (*map)(int)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

} // namespace

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, to_lower, to_lower);
}

std::string lower_case(std::string_view text) { return mapped(text, to_lower); }

std::string upper_case(std::string_view text) { return mapped(text, to_upper); }

std::string capitalised(std::string_view text) {
    std::string result(text);
    // Text that is empty or all white space comes back unchanged.
    if (auto first = std::ranges::find_if_not(result, is_space); first != result.end()) *first = to_upper(*first);
    return result;
}

std::string_view take_until(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Without a separator the piece is the whole text, and skip then leaves an empty view instead
    // of reaching past the end.
    text = skip(text, piece.size() + 1);
    return piece;
}

std::string_view take_run(std::string_view& text, std::string_view members) {
    const std::string_view run = text.substr(0, text.find_first_not_of(members));
    text.remove_prefix(run.size());
    return run;
}

// "a,,b," gives "a", "" and "b"; an empty text gives no pieces.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) pieces.emplace_back(take_until(text, separator));
    return pieces;
}

// Clamped twice, by strtoll to 64 bits and then to int; text without a leading number gives 0.
int leading_number(std::string_view text) { return saturate(std::strtoll(std::string(text).c_str(), nullptr, 10)); }
