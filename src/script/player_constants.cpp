/*
 * Defines the numbers that scripts use for skills, slots, stats and races. define_player_constants
 * runs three helpers, each of which passes one list to define_constants; no list reads another, so
 * their order is free. tolua_player_open calls it while init_lua sets up the interpreter, before
 * the first script file runs. An entry in CONSTANT takes the value that the client's headers give
 * the name, while an entry with a literal stands alone and has to be changed here by hand.
 */
#include "script/player_constants.h"

#include "model/items.h"
#include "model/player.h"
#include "model/skills.h"
#include "script/binding/binder.h"
#include "script/spell_tables.h"

using binding::define_constants;

namespace {

/// A skill's element of s_info is its number plus 1.
void define_skills(lua_State* L) {
    // clang-format off
    define_constants(L, {
        CONSTANT(SKILL_MAX), CONSTANT(SKILL_STEP), {"SKILL_EXCLUSIVE", 9999}, {"SKILL_COMBAT", 1}, {"SKILL_MASTERY", 2},
        {"SKILL_SWORD", 3}, {"SKILL_CRITS", 4}, {"SKILL_POLEARM", 5}, {"SKILL_BLUNT", 6}, {"SKILL_ARCHERY", 7},
        {"SKILL_SLING", 8}, {"SKILL_BOW", 9}, {"SKILL_XBOW", 10}, {"SKILL_BACKSTAB", 11}, {"SKILL_MAGIC", 12},
        {"SKILL_SHOOT_TILL_KILL", 13}, {"SKILL_SORCERY", 14}, {"SKILL_MAGERY", 15}, {"SKILL_MIMIC", 16},
        {"SKILL_DEVICE", 17}, {"SKILL_SHADOW", 18}, {"SKILL_PRAY", 19}, {"SKILL_SPELLLENGTH", 20},
        {"SKILL_SNEAKINESS", 21}, {"SKILL_DISARM", 22}, {"SKILL_STEALTH", 23}, {"SKILL_STEALING", 24},
        {"SKILL_NECROMANCY", 25}, {"SKILL_ANTIMAGIC", 26}, {"SKILL_TRAUMATURGY", 27}, {"SKILL_AURA_FEAR", 28},
        {"SKILL_AURA_SHIVER", 29}, {"SKILL_AURA_DEATH", 30}, {"SKILL_HUNTING", 31}, {"SKILL_TECHNIQUE", 32},
        {"SKILL_MISC", 33}, {"SKILL_AGILITY", 34}, {"SKILL_CALMNESS", 35}, {"SKILL_SWIM", 36},
        {"SKILL_MARTIAL_ARTS", 37}, {"SKILL_RICOCHET", 38}, {"SKILL_BOOMERANG", 39}, {"SKILL_TRAINING", 40},
        {"SKILL_INTERCEPT", 41}, {"SKILL_DODGE", 42}, {"SKILL_HEALTH", 43}, {"SKILL_DIG", 44}, {"SKILL_SPELLRAD", 45},
        {"SKILL_CONVEYANCE", 48}, CONSTANT(SKILL_SPELL), {"SKILL_MANA", 50}, {"SKILL_FIRE", 51}, {"SKILL_AIR", 52},
        {"SKILL_WATER", 53}, {"SKILL_NATURE", 54}, {"SKILL_EARTH", 55}, {"SKILL_DIVINATION", 56},
        {"SKILL_TEMPORAL", 57}, {"SKILL_META", 58}, {"SKILL_MIND", 59}, {"SKILL_UDUN", 60}, {"SKILL_HOFFENSE", 70},
        {"SKILL_HDEFENSE", 71}, {"SKILL_HCURING", 72}, {"SKILL_HSUPPORT", 73}, {"SKILL_DRUID_ARCANE", 74},
        {"SKILL_DRUID_PHYSICAL", 75}, {"SKILL_ASTRAL", 77}, {"SKILL_DUAL", 78}, {"SKILL_STANCE", 79},
        {"SKILL_PPOWER", 80}, {"SKILL_TCONTACT", 81}, {"SKILL_MINTRUSION", 82}, {"SKILL_SCHOOL_MAGIC", 83},
        {"SKILL_SCHOOL_PRAYING", 84}, {"SKILL_SCHOOL_DRUIDISM", 85}, {"SKILL_SCHOOL_MINDCRAFT", 86},
        {"SKILL_CLIMB", 90}, {"SKILL_LEVITATE", 91}, {"SKILL_FREEACT", 92}, {"SKILL_RESCONF", 93},
        {"SKILL_SCHOOL_RUNECRAFT", 95}, {"SKILL_R_LITE", 96}, {"SKILL_R_DARK", 97}, {"SKILL_R_NEXU", 98},
        {"SKILL_R_NETH", 99}, {"SKILL_R_CHAO", 100}, {"SKILL_R_MANA", 101}, CONSTANT(MAX_SKILLS), CONSTANT(SKF1_HIDDEN),
        {"SKILL_NB_BASE", 5},
    });
    // clang-format on
}

// The values all come from the client's headers, so a changed slot number needs no edit here. The
// list itself grows by hand: a new slot has no name in scripts until it is added.
void define_slots_and_stats(lua_State* L) {
    // clang-format off
    define_constants(L, {
        CONSTANT(INVEN_PACK), CONSTANT(INVEN_WIELD), CONSTANT(INVEN_BOW), CONSTANT(INVEN_LEFT), CONSTANT(INVEN_RIGHT),
        CONSTANT(INVEN_NECK), CONSTANT(INVEN_LITE), CONSTANT(INVEN_BODY), CONSTANT(INVEN_OUTER), CONSTANT(INVEN_ARM),
        CONSTANT(INVEN_HEAD), CONSTANT(INVEN_HANDS), CONSTANT(INVEN_FEET), CONSTANT(INVEN_AMMO), CONSTANT(INVEN_TOOL),
        CONSTANT(INVEN_TOTAL), CONSTANT(A_STR), CONSTANT(A_INT), CONSTANT(A_WIS), CONSTANT(A_DEX), CONSTANT(A_CON),
        CONSTANT(A_CHR),
    });
    // clang-format on
}

// All literals, so nothing here follows a change elsewhere in the client. The numbers run from 0
// to 13 and then jump to 17, so 14 to 16 have no name, and the highest number says nothing about
// how many races are listed.
void define_races(lua_State* L) {
    // clang-format off
    define_constants(L, {
        {"RACE_HUMAN", 0}, {"RACE_HALF_ELF", 1}, {"RACE_ELF", 2}, {"RACE_HOBBIT", 3}, {"RACE_GNOME", 4},
        {"RACE_DWARF", 5}, {"RACE_HALF_ORC", 6}, {"RACE_HALF_TROLL", 7}, {"RACE_DUNADAN", 8}, {"RACE_HIGH_ELF", 9},
        {"RACE_YEEK", 10}, {"RACE_GOBLIN", 11}, {"RACE_ENT", 12}, {"RACE_DRACONIAN", 13}, {"RACE_MAIA", 17},
    });
    // clang-format on
}

} // namespace

void define_player_constants(lua_State* L) {
    // The literals skip some numbers, such as 46, 47 and 76; 49 is filled by SKILL_SPELL, the
    // constant that lua_get_level also uses. Values are not unique either: SKILL_BLUNT and
    // SKILL_NB_BASE are both 5, so a number cannot always be turned back into one name.
    define_skills(L);
    define_slots_and_stats(L);
    define_races(L);
}
