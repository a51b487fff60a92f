// The server's table of skills, and the record of the player's standing in one.
#pragma once

#include "model/fields.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int MAX_SKILLS = 128;
constexpr int SKILL_STEP = 1000; // values are kept in thousandths
constexpr int SKILL_MAX = 50000;

/// What a skill's action does.
enum : uint32_t {
    SKF1_HARDCODED_MENU = 0x08000000,
    SKF1_REALM_BOOK = 0x10000000,
    SKF1_NEEDS_ITEM = 0x40000000,
    SKF1_NEEDS_DIRECTION = 0x80000000,
};

/// The action keys that the client has menus for.
enum {
    MKEY_MIMIC_POWER = 3,
    MKEY_MELEE_TECHNIQUE = 5,
    MKEY_RANGED_TECHNIQUE = 6,
    MKEY_TRAP_KIT = 10,
    MKEY_SCHOOL_SPELL = 11,
    MKEY_RUNECRAFT = 12,
    MKEY_COMBAT_STANCE = 13,
    MKEY_BREATH = 18,
};

struct skill_type {
    std::string name;
    std::string desc;
    std::string action_desc;
    int16_t action_mkey = 0; // 0 for a skill without an action
    int16_t father = 0;      // -1 at the top of the tree
    int16_t order = 0;
    uint32_t flags1 = 0;
    uint8_t tval = 0; // the item class that the action uses
};

/// Index 0 is never a skill.
inline std::array<skill_type, MAX_SKILLS> s_info;

/// How the player's standing in a skill is shown.
enum : uint8_t {
    SKF1_HIDDEN = 0x01,
    SKF1_DUMMY = 0x04, // a heading, without a value
    SKF1_MAX_1 = 0x08, // these skills end at a lower value than SKILL_MAX
    SKF1_MAX_10 = 0x10,
    SKF1_MAX_20 = 0x20,
    SKF1_MAX_25 = 0x40,
    SKF1_MAXED = 0x80, // at its end, whatever the value
};

#define SKILL_PLAYER_FIELDS(GROUP) GROUP(int32_t, value) GROUP(uint16_t, mod) GROUP(int8_t, dev, flags1)

/// `mod` is what one point adds to `value`; `dev` is set while the branch is unfolded.
struct skill_player {
    SCRIPT_VISIBLE(SKILL_PLAYER_FIELDS)
};

/// The skills screen has to be drawn again.
inline bool redraw_skills = false;

/// The player's value in whole points; 0 for a skill that does not exist.
int16_t get_skill(int skill);

/// The player's value, on a scale that ends at `scale` for a skill at its maximum.
int16_t get_skill_scale(int skill, uint32_t scale);
