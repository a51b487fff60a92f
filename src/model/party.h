// The player's party and guild.
#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Ready-made texts from the server; the name is empty while the player belongs to none.
struct Membership {
    std::string name;
    std::string members;
    std::string owner;
};

inline Membership party_info;
inline Membership guild_info;

enum : uint32_t { GUILD_FLAG_AUTOREADD = 0x04, GUILD_FLAG_ADDERS = 0x08 };

struct guild_type {
    uint32_t flags = 0;
    int16_t minlev = 0;
    std::array<std::string, 5> adder;
};

inline guild_type guild;
inline bool guild_master = false;

inline int guildhall_wx = -1; // -1 without a hall
inline int guildhall_wy = -1;
inline std::string guildhall_pos;
