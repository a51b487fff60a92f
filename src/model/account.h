// The player's account.
#pragma once

#include "core/site.h"

#include <cstdint>
#include <string>

inline std::string nick;
inline std::string pass;
inline std::string real_name;

constexpr int ACC_UNVALIDATED = 0x01;
inline int16_t acc_flags = 0;
inline bool acc_got_info = false;

inline uint8_t cfg_scramble = DEFAULT_SCRAMBLE;

/// Scrambles a password for the wire, or back. A character that becomes zero ends the password there,
/// which existing accounts may rely on.
inline std::string my_memfrob(std::string text) {
    for (char& c : text) c = static_cast<char>(c ^ cfg_scramble);
    return text;
}
