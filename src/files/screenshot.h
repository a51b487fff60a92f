// Saves the current terminal as an XHTML page in the user directory.
#pragma once

#include <string_view>

/// A name that ends in four question marks gets the next free number in their place.
constexpr std::string_view NUMBERED_SCREENSHOT = "screenshot????";

/// The next screenshot is taken without a message.
inline bool silent_dump = false;

void xhtml_screenshot(std::string_view name = NUMBERED_SCREENSHOT);
