// The player record, which packets fill and scripts read and write.
#pragma once

#include "core/version.h"
#include "model/fields.h"
#include "model/items.h"
#include "model/player_fields.h"
#include "model/skills.h"
#include "model/world.h"

#include <array>
#include <cstdint>
#include <string>

enum { A_STR, A_INT, A_WIS, A_DEX, A_CON, A_CHR, STAT_COUNT };

// Records of the server's that scripts can only pass around.
struct hostile_type {};
struct player_list_type {};

/// A script may leave any value in any field, so whoever indexes or divides by one checks it first.
struct player_type {
    template <size_t N>
    using Chars = std::array<int8_t, N>;
    template <size_t N>
    using Bytes = std::array<uint8_t, N>;
    template <size_t N>
    using Shorts = std::array<int16_t, N>;
    template <size_t N>
    using Longs = std::array<int32_t, N>;
    template <class Record>
    using Reference = Record*;
    using SkillStandings = std::array<skill_player, MAX_SKILLS>;

    SCRIPT_VISIBLE(PLAYER_FIELDS)

    int16_t max_lev;
    int16_t mst, cst;
    int16_t to_h_melee, to_d_melee, to_h_ranged, to_d_ranged;
    int16_t ht, wt, age, sc;
    int32_t balance;
    int32_t melee_techniques, ranged_techniques;
    int32_t inventory_revision;
    uint8_t ptrait;
    bool afk;
    std::array<std::string, 4> history;
};

/// Scripts index players as they do on the server; the second record is ours.
inline std::array<player_type, 2> Players;
inline player_type* const p_ptr = &Players[1];

struct c_player_extra {
    std::string body_name;
    std::string sanity;
    uint8_t sanity_attr = 0;
    std::string location_name;
};

inline c_player_extra player_extra;
inline c_player_extra* const c_p_ptr = &player_extra;

// The experience at which the next level begins, and at which this one did.
inline int32_t exp_adv = 0;
inline int32_t exp_adv_prev = 0;

/// Half a point that the player has on top of `exp`, in twentieths: 10 or 0.
inline int half_exp = 0;

/// Some of the experience that the player once had is gone.
inline bool is_drained() { return p_ptr->exp < p_ptr->max_exp; }

inline bool has_next_level() { return p_ptr->lev < 100 && exp_adv != 0; }
