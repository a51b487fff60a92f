/*
 * Keeps the school and spell tables within bounds and does the arithmetic of casting. init_schools
 * and init_spells set the sizes and must come first, because the grab and new functions accept
 * only an index inside the table.
 */
#include "script/spell_tables.h"

#include "core/numbers.h"
#include "model/player.h"
#include "model/skills.h"
#include "model/spells.h"
#include "script/binding/records.h"
#include "script/dialect/numbers.h"

#include <algorithm>

using dialect::wrapped;

namespace {

// Scripts keep a spell's base chance in a byte, whose highest values stand for negative ones.
constexpr int HIGHEST_POSITIVE_CHANCE = 155;

// The grab functions take an int16_t, so entries of a larger table would be out of their reach.
size_t table_size(int count) { return count >= 0 && count <= INT16_MAX ? count : 0; }

// A standing of 5000 gives `max` itself: 50 * 100 * 5000 / 500000 = 50.
int32_t scaled_level(int32_t max, int32_t standing) {
    return wrapped(int64_t{wrapped(max * int64_t{100})} * standing) / 500000;
}

} // namespace

void init_schools(int count) { schools.assign(table_size(count), {}); }

void init_spells(int count) { school_spells.assign(table_size(count), {}); }

school_type* grab_school_type(int16_t num) { return has_index(schools, num) ? &schools[num] : nullptr; }

spell_type* grab_spell_type(int16_t num) { return has_index(school_spells, num) ? &school_spells[num] : nullptr; }

int16_t new_school(int i, std::string_view name, int16_t skill) {
    if (!has_index(schools, i)) return -1;
    schools[i].name = name.substr(0, binding::MAX_STORED_TEXT);
    schools[i].skill = skill;
    return static_cast<int16_t>(i);
}

int16_t new_spell(int i, std::string_view name) {
    if (!has_index(school_spells, i)) return -1;
    school_spells[i].name = name.substr(0, binding::MAX_STORED_TEXT);
    school_spells[i].level = 0;
    return static_cast<int16_t>(i);
}

int32_t lua_get_level(int32_t s, int32_t lvl, int32_t max, int32_t min, int32_t bonus) {
    if (!has_index(school_spells, s)) return min;
    const spell_type& spell = school_spells[s];

    // With lvl 2500 and skill_level 6 the base is 2000, which on a scale of 50 gives 20; a bonus
    // of 100 makes it 21.
    const int64_t base = int64_t{lvl} - (spell.skill_level - 1) * 100;
    const int32_t plain = scaled_level(max, wrapped(base));
    // The level without the bonus decides, so a bonus cannot lift a spell past `min`.
    if (plain < min) return min;
    if (plain <= 0) return plain;

    const int32_t level = scaled_level(max, wrapped(base + bonus));
    return spell.spell_power ? level * (get_skill_scale(SKILL_SPELL, 40) + 100) / 100 : level;
}

int32_t lua_spell_chance(int32_t chance, int level, int skill_level, int, int, int stat) {
    const int stat_index = nearest_entry(p_ptr->stat_ind, stat);
    // 155 stays as it is, 156 means -100 and 250 means -6.
    int64_t failure = chance > HIGHEST_POSITIVE_CHANCE ? chance - 256 : chance;
    failure -= 3 * (int64_t{level} - skill_level);
    failure -= 3 * (nearest_entry(adj_mag_stat, stat_index) - 1);
    // The floor is applied before the stun penalty, which therefore adds to it; the cap comes last
    // and holds for the sum.
    failure = std::max<int64_t>(failure, nearest_entry(adj_mag_fail, stat_index));
    return static_cast<int32_t>(std::min<int64_t>(failure + stun_penalty(p_ptr->stun), MAX_FAILURE));
}
