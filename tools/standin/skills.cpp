/*
 * Presents a fixed skill tree and handles the player's dealings with it. The skills table holds
 * what is the same for every hero, while hero.training holds the points spent and the folding,
 * looked up by skill index. send_skills sends the whole tree, each skill followed by its standing,
 * then the unspent points and the powers. After that, advance_skill sends only the skill that
 * changed, and use_skill spends mana and reports the request in words.
 */
#include "standin/skills.h"

#include "standin/commands.h"
#include "standin/status.h"

#include <algorithm>

namespace {

constexpr int top_level = -1, combat = 1, magic = 10, runecraft = 95, cunning = 20;
// Stands in place of a starting value and marks a skill that only groups others. Such a skill
// cannot be advanced.
constexpr int heading = -1;
constexpr uint32_t built_in_menu = 0x08000000, realm_book = 0x10000000;
constexpr int gain_per_point = 1000;

struct Action {
    // Zero means that the skill has no action. The client sends this key back to use_skill.
    int key = 0;
    std::string_view name;
    uint32_t flags = 0;
    int tval = 0;
};

struct Skill {
    // Identifies the skill in packets and in hero.training; it is unrelated to the position in the
    // table.
    int index;
    // The index of the skill above this one, or top_level.
    int parent;
    std::string_view name;
    int starting_value; // or `heading`
    std::string_view description;
    Action action;
};

// Shared by several skills under one key, so a key does not identify a skill, only an action.
constexpr Action cast_a_spell{11, "Cast a spell", 0, 111};

// In the order of display.
// clang-format off
constexpr Skill skills[] = {
    {combat, top_level, "Combat", heading, "The arts of war."},
    {2, combat, "Swordplay", 12000, "Fighting with blades.", {5, "Use a melee technique", built_in_menu}},
    {3, combat, "Archery", 6000, "Fighting from afar.", {6, "Use a ranged technique", built_in_menu}},
    {4, combat, "Footwork", 4000, "Standing well in a fight.", {13, "Change combat stance", built_in_menu}},
    {magic, top_level, "Magic", heading, "The schools of magic."},
    {50, magic, "Mana", 10000, "Spells of raw power.", cast_a_spell},
    {48, magic, "Conveyance", 5000, "Spells that move things.", cast_a_spell},
    {56, magic, "Divination", 1000, "Spells that reveal things.", cast_a_spell},
    {11, magic, "Prayer", 3000, "Asking nicely.", {2, "Say a prayer", realm_book, 91}},
    {runecraft, magic, "Runecraft", 20000, "Composing spells from runes.", {12, "Draw a rune", built_in_menu}},
    {96, runecraft, "Light", 30000, "The rune of light."},
    {97, runecraft, "Darkness", 25000, "The rune of darkness."},
    {98, runecraft, "Nexus", 20000, "The rune of nexus."},
    {99, runecraft, "Nether", 15000, "The rune of nether."},
    {100, runecraft, "Chaos", 10000, "The rune of chaos."},
    {101, runecraft, "Raw mana", 5000, "The rune of mana."},
    {cunning, top_level, "Cunning", heading, "Everything else."},
    {21, cunning, "Mimicry", 8000, "Borrowing a monster's form.", {3, "Use a mimic power", built_in_menu}},
    {22, cunning, "Trapping", 2000, "Setting traps.", {10, "Set a trap", built_in_menu, 46}},
    {23, cunning, "Breathing", 1000, "Breathing as dragons do.", {18, "Breathe", built_in_menu}},
    {24, cunning, "Swimming", 0, "It does not help in the pond."},
};
// clang-format on

int value_of(Character& hero, const Skill& skill) {
    // The clamp turns the -1 of a heading into 0. A skill that starts at 12000 and has 2 points
    // stands at 12000 + 2 * 1000 = 14000.
    return std::max(skill.starting_value, 0) + hero.training[skill.index].points * gain_per_point;
}

// Sends the part of a skill that can change. A heading goes out with no gain per point and with
// the flag that it is shown without a value.
void send_standing(Game& game, const Skill& skill) {
    constexpr int shown_without_value = 0x04;

    bool is_heading = skill.starting_value == heading;
    game.link.send(PKT_SKILL_MOD, "ddddbd", skill.index, value_of(game.hero, skill), is_heading ? 0 : gain_per_point,
                   game.hero.training[skill.index].unfolded, is_heading ? shown_without_value : 0, skill.action.key);
}

/// The mimic powers travel with every line of a realm book.
void send_powers(Link& link) {
    constexpr int mimic_powers = 0b10001, prayer_realm = 1, melee_techniques = 0b111, ranged_techniques = 0b11;
    constexpr std::string_view prayers[] = {
        "  a) Blessing of Bread              1    1   5%",
        "  b) Dry Socks                      3    1  15%",
    };

    // The position in the array travels as the line number, so the order of the prayers matters.
    for (size_t line = 0; line < std::size(prayers); line++)
        link.send(PKT_SPELL_INFO, "dddhhhs", mimic_powers, mimic_powers, 0, prayer_realm, 0, line, prayers[line]);
    link.send(PKT_TECHNIQUE_INFO, "dd", melee_techniques, ranged_techniques);
}

} // namespace

void send_skills(Game& game) {
    // Numbers the skills from 1 in table order, so moving an entry in the table moves it on the
    // screen.
    int order = 1;
    for (const Skill& skill : skills) {
        const Action& action = skill.action;
        game.link.send(PKT_SKILL_INIT, "hhhhdbSSS", skill.index, skill.parent, order++, action.key, action.flags,
                       action.tval, skill.name, skill.description, action.name);
        send_standing(game, skill);
    }
    game.link.send(PKT_SKILL_POINTS, "d", game.hero.skill_points);
    send_powers(game.link);
}

void advance_skill(Game& game, const Fields& fields) {
    Character& hero = game.hero;
    auto skill = std::ranges::find(skills, fields[0], &Skill::index);
    // The index comes from the client, so unknown skills and headings are dropped before
    // hero.training is touched.
    if (skill == std::end(skills) || skill->starting_value == heading) return;
    if (hero.skill_points == 0) return;

    hero.training[skill->index].points++;
    send_standing(game, *skill);
    // The decrement comes before the value is passed on, so a hero with 3 points sees 2. The zero
    // check above keeps the count from going negative.
    game.link.send(PKT_SKILL_POINTS, "d", --hero.skill_points);
}

void fold_skill(Game& game, const Fields& fields) {
    constexpr int every_skill = -1;

    // Headings are included, since they are what has branches to fold. Nothing is sent back; the
    // stored state goes out with the next send_standing for that skill.
    for (const Skill& skill : skills)
        if (fields[0] == every_skill || fields[0] == skill.index) game.hero.training[skill.index].unfolded = fields[1];
}

/// Nothing in town is worth a spell, so the answer only tells what was asked for.
void use_skill(Game& game, const Fields& fields) {
    int key = fields[0];
    // Finds the first skill with this key. For the shared spell action that is Mana, whichever
    // school was chosen, which does no harm because only the action's name is used below.
    auto skill = std::ranges::find(skills, key, [](const Skill& skill) { return skill.action.key; });
    // Key 0 needs its own test, because the search would match Combat, which has no action.
    if (key == 0 || skill == std::end(skills)) return decline(game, "this skill");
    if (game.hero.mana == 0) return game.say("You are too tired. Rest first.");

    game.hero.mana--;
    send_status(game);
    // The direction is narrowed to a signed byte so that negative ones read properly: 251 is
    // printed as -5. The name is copied into a string because a string_view cannot be joined with
    // +.
    game.say(std::string(skill->action.name) + ": book " + std::to_string(fields[1]) + ", spell " +
             std::to_string(fields[2]) + ", direction " + std::to_string(static_cast<int8_t>(fields[3])) + ", item " +
             std::to_string(fields[4]) + ".");
}
