/*
 * Turns the player's stored skill values into whole points or onto a caller's scale, taking 0 for
 * an index outside the table.
 */
#include "model/skills.h"

#include "core/numbers.h"
#include "model/player.h"

namespace {

int32_t skill_value(int skill) { return has_index(p_ptr->s_info, skill) ? p_ptr->s_info[skill].value : 0; }

} // namespace

int16_t get_skill(int skill) { return static_cast<int16_t>(skill_value(skill) / SKILL_STEP); }

int16_t get_skill_scale(int skill, uint32_t scale) {
    // Value 25000 on a scale of 100 gives 2500 * 100 * 100 / 500000 = 50.
    return static_cast<int16_t>(static_cast<uint32_t>(skill_value(skill) / 10) * scale * 100 / (SKILL_MAX * 10));
}
