// The rules of runecraft. They are the server's, repeated here so that the menus can tell what a spell would do.
//
// A spell is one or two elements, which together make its projection, an imperative that modifies it, and a form.
// It travels as two words: the flags of its elements, and the flags of its imperative and its form.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct r_element {
    uint16_t flag;
    std::string_view name;
    int skill;
};

constexpr std::array<r_element, 6> r_elements{{
    {0x01, "Light", 96},
    {0x02, "Darkness", 97},
    {0x04, "Nexus", 98},
    {0x08, "Nether", 99},
    {0x10, "Chaos", 100},
    {0x20, "Mana", 101},
}};

/// `level`, `fail` and `radius` are added; the others are factors in tenths.
struct r_imperative {
    uint16_t flag;
    std::string_view name;
    int level, cost, fail, damage, radius, duration, energy;
};

constexpr int IMPERATIVE_ENHANCED = 7;

// clang-format off
constexpr std::array<r_imperative, 8> r_imperatives{{
    {0x0100, "minimized",   0,  6, -10,  6, -1,  8, 10},
    {0x0200, "lengthened",  2,  8,   5,  9,  0, 15, 10},
    {0x0400, "compressed",  3, 12,  -5, 13, -2,  8, 10},
    {0x0800, "moderate",    5, 10,   0, 10,  0, 10, 10},
    {0x1000, "expanded",    7, 13,   5, 11,  2, 13, 10},
    {0x2000, "brief",       8,  9,  -5,  8,  0,  6,  5},
    {0x4000, "maximized",  10, 14,  10, 14,  1, 13, 10},
    {0x8000, "enhanced",   10, 15,   0, 10,  0, 10, 10},
}};
// clang-format on

/// A figure that grows with the skill, from `min` at none to `max` at 50.
struct RuneRange {
    int min = 0;
    int max = 0;
};

/// A form.
struct r_type {
    uint16_t flag;
    std::string_view name;
    int level;
    RuneRange cost, dice, sides, damage, radius, duration;
};

enum { FORM_BOLT, FORM_CLOUD, FORM_BALL, FORM_SIGN, FORM_GLYPH, FORM_WAVE, FORM_SIGIL };

// clang-format off
constexpr std::array<r_type, 7> r_types{{
    {0x01, "bolt",   1, { 1, 15}, {3, 53}, {4, 41}, {},        {},     {}},
    {0x02, "cloud",  5, { 3, 30}, {},      {},      { 9, 121}, {1, 4}, { 6, 14}},
    {0x04, "ball",  10, { 5, 30}, {},      {},      {25, 784}, {2, 4}, {}},
    {0x08, "sign",  15, {10, 20}, {4,  7}, {5, 10}, {10, 100}, {2, 4}, {10, 35}},
    {0x10, "glyph", 20, {20, 30}, {},      {},      {16, 625}, {1, 2}, { 3,  7}},
    {0x20, "wave",  25, {40, 50}, {},      {},      {25, 441}, {},     { 6, 10}},
    {0x40, "sigil", 30, {30, 40}, {},      {},      {10, 100}, {},     {}},
}};
// clang-format on

struct r_projection {
    uint16_t flags; // of the elements that make it
    int weight;
    std::string_view name;
};

constexpr std::array<r_projection, 21> r_projections{{
    {0x01, 300, "light"},      {0x02, 900, "darkness"}, {0x04, 400, "nexus"},          {0x08, 550, "nether"},
    {0x10, 600, "chaos"},      {0x20, 550, "mana"},     {0x03, 600, "confusion"},      {0x05, 350, "inertia"},
    {0x09, 1200, "lightning"}, {0x11, 1200, "fire"},    {0x21, 450, "water"},          {0x06, 350, "gravity"},
    {0x0A, 1200, "frost"},     {0x12, 1200, "acid"},    {0x22, 800, "poison"},         {0x0C, 250, "time"},
    {0x14, 500, "sound"},      {0x24, 500, "shards"},   {0x18, 600, "disenchantment"}, {0x28, 300, "force"},
    {0x30, 600, "plasma"},
}};

/// The indices of r_projections.
enum {
    PROJ_LIGHT,
    PROJ_DARKNESS,
    PROJ_NEXUS,
    PROJ_NETHER,
    PROJ_CHAOS,
    PROJ_MANA,
    PROJ_CONFUSION,
    PROJ_INERTIA,
    PROJ_LIGHTNING,
    PROJ_FIRE,
    PROJ_WATER,
    PROJ_GRAVITY,
    PROJ_FROST,
    PROJ_ACID,
    PROJ_POISON,
    PROJ_TIME,
    PROJ_SOUND,
    PROJ_SHARDS,
    PROJ_DISENCHANTMENT,
    PROJ_FORCE,
    PROJ_PLASMA,
};

/// In place of an index, for flags that name no imperative or no projection.
constexpr int NO_RUNE_INDEX = 255;

std::vector<int> flags_to_elements(uint16_t element_flags);
int flags_to_imperative(uint16_t modifier_flags);
int flags_to_projection(uint16_t element_flags);

/// The player's skill in the weakest of the elements: 0..255.
int rspell_skill(std::span<const int> elements);

/// A spell by its indices into the tables, and the skill that it is cast with.
struct Runespell {
    int projection; // may be NO_RUNE_INDEX
    int imperative;
    int type;
    int skill;

    bool enhanced() const { return imperative == IMPERATIVE_ENHANCED; }
};

struct RuneDamage {
    int dice;
    int sides;
    int fixed;
};

int rspell_level(const Runespell& spell);

/// How far the skill exceeds what the spell needs, as far as that helps; below 1 when it falls short.
int rspell_diff(int skill, int level);

int rspell_cost(const Runespell& spell);

/// What the player's condition adds to the chance of failure.
int rspell_penalty();
int rspell_fail(const Runespell& spell, int diff, int penalty);

RuneDamage rspell_damage(const Runespell& spell);
int rspell_radius(const Runespell& spell);

/// `dice` is a roll of the spell's damage dice.
int rspell_duration(const Runespell& spell, int dice);

bool rspell_needs_direction(uint16_t element_flags, uint16_t modifier_flags);
