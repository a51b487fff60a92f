// What a character can be, and what is remembered of one between two visits.
#pragma once

#include "standin/items.h"
#include "standin/town.h"

#include <array>
#include <map>

using Stats = std::array<int, 6>;

struct Race {
    std::string_view title;
    Stats adjustment;
    int allowed_classes; // one bit per class
};

struct Class {
    std::string_view title;
    Stats adjustment;
    Stats recommended; // 100 is added for a main stat
};

struct Trait {
    std::string_view title;
    int allowed_races; // one bit per race
};

constexpr Race races[] = {
    {"Human", {0, 0, 0, 0, 0, 0}, 0b1111},
    {"Elf", {-1, 2, 1, 1, -2, 1}, 0b1111},
    {"Dwarf", {2, -2, 1, -1, 2, -2}, 0b1101},
    {"Hobbit", {-2, 1, 0, 3, 1, 1}, 0b1111},
};

constexpr Class classes[] = {
    {"Warrior", {4, -2, -2, 2, 2, -1}, {118, 0, 0, 15, 15, 0}},
    {"Mage", {-3, 3, 0, 1, -1, 1}, {0, 118, 0, 0, 12, 0}},
    {"Rogue", {1, 1, -2, 3, 1, -1}, {14, 0, 0, 118, 0, 0}},
    {"Priest", {-1, -2, 3, -1, 1, 2}, {12, 0, 118, 0, 0, 0}},
};

constexpr Trait traits[] = {{"N/A", 0b1011}, {"Stone-born", 0b0100}, {"Forge-born", 0b0100}};

/// The choices made at a character's creation.
struct Birth {
    int sex_and_mode = 1;
    int race = 0;
    int profession = 0;
    int trait = 0;
    Stats base_stats{15, 14, 12, 14, 14, 10};
};

/// How far a character has come in a skill, beyond where everybody starts.
struct Training {
    int points = 0;
    bool unfolded = true;
};

struct Character {
    static constexpr int level = 12;
    static constexpr int max_hp = 96;
    static constexpr int max_mana = 40;

    std::string name;
    Birth birth;
    Place place = market_square;
    int hp = 71;
    int mana = max_mana;
    int food = 9000;
    int gold = 750;
    int skill_points = 5;
    std::map<int, Training> training;
    std::string party;

    Pile pack{23,
              {{&ration, 4},
               {&healing_potion, 3},
               {&homecoming_scroll, 2},
               {&first_spellbook, 1},
               {&prayer_book, 1},
               {&spark_wand, 1},
               {&trap_kit, 1},
               {&travelling_cloak, 1}}};
    std::array<Item, worn_count> equipment = starting_equipment();
    Pile home{24, {{&ration, 10}}};

private:
    static std::array<Item, worn_count> starting_equipment() {
        std::array<Item, worn_count> equipment;
        equipment[weapon] = {&short_sword, 1};
        equipment[light] = {&lantern, 1};
        equipment[body] = {&leather_jerkin, 1};
        return equipment;
    }
};

/// The living characters. Every account sees them all.
using Roster = std::vector<Character>;
