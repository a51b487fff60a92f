// Pasting the names of items and of a store's stock into chat text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The name in a slot as it goes into the chat behind the text `before`.
std::string pasted_item_name(int slot, std::string_view before = "");

/// Replaces \\a (pack), \\A (equipment) and \\\a (stock) with what they name, as far as `max_length` allows.
/// A code that names nothing, or whose text does not fit, vanishes.
std::string expand_paste_codes(std::string line, size_t max_length);
