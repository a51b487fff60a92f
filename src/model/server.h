// The server we play on, and what it told us about itself during the handshake.
#pragma once

#include "core/numbers.h"
#include "core/site.h"
#include "model/player.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline std::string server_name;
inline int cfg_game_port = DEFAULT_GAME_PORT;

/// 1 for very old servers, which take neither a version nor a scrambled password.
inline int32_t server_protocol = 2;

/// How a new character gets its stats; with any other value the player has no say.
enum { CREATION_ORDERS_STATS, CREATION_SPENDS_POINTS };
inline int32_t char_creation_flags = CREATION_ORDERS_STATS;

/// The main loop has started.
inline bool in_game = false;

struct setup_t {
    int16_t frames_per_second = 0;
    std::string motd; // up to 23 lines of 120 bytes, each ended by a NUL when it is shorter
};

constexpr int MOTD_LINES = 23;
constexpr int MOTD_LINE_LENGTH = 120;

inline setup_t Setup;

struct player_race {
    std::string title;
    std::array<int, STAT_COUNT> r_adj{};
    uint32_t choice = 0; // one bit for each class that is open to the race
};

struct player_class {
    std::string title;
    std::array<int, STAT_COUNT> c_adj{};
    std::array<int, STAT_COUNT> min_recommend{};
};

struct player_trait {
    std::string title;
    uint32_t choice = 0; // one bit for each race that may have the trait
};

inline std::vector<player_race> race_info;
inline std::vector<player_class> class_info;
inline std::vector<player_trait> trait_info;

/// The title of an entry of one of the three tables; empty when there is no such entry.
std::string title_of(const auto& table, int index) { return has_index(table, index) ? table[index].title : ""; }

// What kind of server this is.
inline bool s_RPG = false;
inline bool s_FUN = false;
inline bool s_PARTY = false;
inline bool s_ARCADE = false;
inline bool s_TEST = false;
inline bool s_RPG_ADMIN = false;
inline bool s_DED_IDDC = false;
inline bool s_DED_PVP = false;

/// The account has one character, with one life; the server's administrators are exempt.
inline bool is_ironman_server() { return s_RPG && !s_RPG_ADMIN; }

enum : uint32_t { SFLG1_PARTY_SIDEBAR = 0x01, SFLG1_BIG_MAP = 0x02, SFLG1_BLOCKING_SHIELDS = 0x04 };
inline uint32_t sflags1 = 0;

/// Flags that only the server's scripts understand.
inline uint32_t sflags_TEMP = 0;

enum ClientMode { CLIENT_NORMAL, CLIENT_PARTY };

/// Which sidebar is shown.
inline ClientMode client_mode = CLIENT_NORMAL;
