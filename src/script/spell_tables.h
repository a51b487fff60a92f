// The spell schools and spells that the scripts define, and the arithmetic of casting that they ask for.
#pragma once

#include "model/fields.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define SCHOOL_FIELDS(GROUP) GROUP(std::string, name) GROUP(int16_t, skill)

struct school_type {
    SCRIPT_VISIBLE(SCHOOL_FIELDS)
};

#define SPELL_FIELDS(GROUP)                                                                                            \
    GROUP(std::string, name) GROUP(uint8_t, skill_level, mana, mana_max, fail, spell_power) GROUP(int16_t, level)

/// `spell_power` is set for a spell that grows with SKILL_SPELL.
struct spell_type {
    SCRIPT_VISIBLE(SPELL_FIELDS)
};

constexpr int SKILL_SPELL = 49;

/// Scripts hold on to the entries, so each table gets its size only once in the life of an interpreter.
inline std::vector<school_type> schools;
inline std::vector<spell_type> school_spells;

/// A count outside 0..32767 gives an empty table.
void init_schools(int count);
void init_spells(int count);

/// Null for an entry that does not exist.
school_type* grab_school_type(int16_t num);
spell_type* grab_spell_type(int16_t num);

/// These give `i`, or -1 when there is no such entry.
int16_t new_school(int i, std::string_view name, int16_t skill);
int16_t new_spell(int i, std::string_view name);

/// The level at which spell `s` is cast, on a scale up to `max`, by a caster whose standing is `lvl`.
int32_t lua_get_level(int32_t s, int32_t lvl, int32_t max, int32_t min, int32_t bonus);

/// The chance of failure in percent.
int32_t lua_spell_chance(int32_t chance, int level, int skill_level, int mana, int cur_mana, int stat);
