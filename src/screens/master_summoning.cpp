/*
 * Turns the dungeon master's choices into summoning records for the server, first what to summon
 * and then how. What to summon comes from a fixed list, a depth or a typed name, and reaches
 * Summoner as a string; an empty one ends the order. Summoner keeps the last count, the last
 * parameter and the kind while its menu is open, since later orders of the same visit reuse them.
 * Its send method puts them together and passes the record on.
 */
#include "screens/master_summoning.h"

#include "console/prompts.h"
#include "screens/key_menu.h"
#include "screens/master_record.h"

#include <span>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view TITLE = "Summon . . .";

struct Creature {
    std::string_view label;
    // An entry with one string uses it for both: {"Lich"} is shown and sent as "Lich".
    std::string_view name = label; // as the server spells it
};

constexpr Creature ANY{"Random", "random"};

constexpr Creature ORCS[]{
    {"Snagas", "Snaga"},
    {"Cave Orcs", "Cave orc"},
    {"Hill Orcs", "Hill orc"},
    {"Black Orcs", "Black orc"},
    {"Half-Orcs", "Half-orc"},
    {"Uruks", "Uruk"},
    ANY,
};

constexpr Creature LOW_UNDEAD[]{
    {"Poltergeist"},   {"Green glutton ghost"}, {"Lost soul"},     {"Skeleton kobold"},
    {"Skeleton orc"},  {"Skeleton human"},      {"Zombified orc"}, {"Zombified human"},
    {"Mummified orc"}, {"Moaning spirit"},      {"Vampire bat"},   ANY,
};

constexpr Creature HIGH_UNDEAD[]{
    {"Vampire"},      {"Giant Skeleton troll", "Giant skeleton troll"},
    {"Lich"},         {"Master vampire"},
    {"Dread"},        {"Nether wraith"},
    {"Night mare"},   {"Vampire lord"},
    {"Archpriest"},   {"Undead beholder"},
    {"Dreadmaster"},  {"Nightwing"},
    {"Nightcrawler"}, ANY,
};

/// The empty name when the player leaves.
std::string choose_creature(std::string_view title, int prompt_row, std::span<const Creature> creatures) {
    // One key for each entry, so a list can hold at most 14 creatures, as HIGH_UNDEAD does. A
    // fifteenth would get an empty key.
    constexpr std::string_view KEYS = "123456789abcde";
    std::string name;
    KeyMenu menu{.title = title, .prompt_row = prompt_row};
    for (const Creature& creature : creatures) {
        // The size before the push is the index of the new entry, so the first creature gets '1'
        // and the tenth 'a'. The action refers to the creature itself, which lives in a constant
        // array and outlasts the menu.
        menu.entries.push_back({KEYS.substr(menu.entries.size(), 1), creature.label, [&] { name = creature.name; }});
    }
    run_one_entry(menu);
    return name;
}

std::string cmd_master_aux_summon_orcs() { return choose_creature("Summon which orcs?", 13, ORCS); }
std::string cmd_master_aux_summon_undead_low() { return choose_creature("Summon which low undead?", 18, LOW_UNDEAD); }
std::string cmd_master_aux_summon_undead_high() {
    return choose_creature("Summon which high undead?", 20, HIGH_UNDEAD);
}

// The depth travels as one raw byte, not as digits: depth 65 becomes the one-character text "A".
std::string ask_depth() { return {static_cast<char>(c_get_quantity("Summon from which depth? ", MAX_RECORD_NUMBER))}; }
std::string ask_name() { return get_string("Summon which monster or character? ", 76).value_or(""); }

/// A record is how to summon, a parameter, the kind of choice, and the name or depth that was chosen.
/// An order that has no parameter or kind of its own carries those of earlier ones.
class Summoner {
public:
    void choose_what() {
        run_menu({.title = TITLE,
                  .prompt_row = 13,
                  .entries = {
                      {"1", "Orcs", [this] { choose_how('o', cmd_master_aux_summon_orcs()); }},
                      {"2", "Low Undead", [this] { choose_how('u', cmd_master_aux_summon_undead_low()); }},
                      {"3", "High Undead", [this] { choose_how('U', cmd_master_aux_summon_undead_high()); }},
                      {"4", "Depth", [this] { choose_how('d', ask_depth()); }},
                      {"5", "Specific", [this] { choose_how('s', ask_name()); }},
                      {"6", "Obliteration", [this] { obliterate(); }},
                      {"7", "Summoning mode off", [this] { send('F', last_parameter); }},
                  }});
    }

private:
    void choose_how(char chosen_kind, const std::string& what) {
        if (what.empty()) return;
        // Set before the menu opens, because send reads the kind from the object and not from its
        // arguments.
        kind = chosen_kind;
        run_menu({.title = TITLE,
                  .prompt_row = 10,
                  .entries = {
                      {"1", "X here", [&] { send('x', ask_count(), what); }},
                      {"2", "X at random locations", [&] { send('X', ask_count(), what); }},
                      {"3", "Group here", [&] { send('g', last_count, what); }},
                      {"4", "Group at random location", [&] { send('G', last_count, what); }},
                      {"5", "Summoning mode", [&] { send('T', 1, what); }},
                  }});
    }

    void obliterate() {
        // The character '0', not a zero byte, which would end the record.
        kind = '0';
        send('T', 1);
    }

    void send(char how, int parameter, std::string_view what = "") {
        // Kept for the order that switches the mode off. After three Snagas here the record is
        // 'x', 3, 'o', "Snaga", and switching off then sends 'F', 3, 'o'.
        last_parameter = parameter;
        send_record(MASTER_CMD_SUMMON, {how, parameter, kind}, what);
    }

    int ask_count() { return last_count = c_get_quantity("Summon how many? ", MAX_RECORD_NUMBER); }

    int last_count = 0;
    int last_parameter = 0;
    char kind = 0;
};

} // namespace

void cmd_master_aux_summon() { Summoner().choose_what(); }
