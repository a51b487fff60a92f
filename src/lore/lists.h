// The monsters, object kinds and artifacts that the game text files name, read once at start-up.
#pragma once

#include <string>
#include <vector>

struct MonsterEntry {
    int code = 0;
    std::string name;
    char symbol = '?';
    char colour_letter = 'w';
    int level = 0;
    bool any_colour = false;
    bool breath_coloured = false;
};

struct KindEntry {
    std::string name;
    int tval = 0;
    int sval = 0;
    int rarity = 0; // 0 for a kind that is never found by itself
};

struct ArtifactEntry {
    int code = 0;
    std::string name;
    int rarity = 0; // the higher, the more often it is found
    bool special_gene = false;
};

/// The rarity in a W line of what never turns up.
constexpr int RARITY_UNFINDABLE = 255;

inline std::vector<MonsterEntry> monster_list;
inline std::vector<KindEntry> kind_list;
inline std::vector<ArtifactEntry> artifact_list;

void init_monster_list();
void init_kind_list();

/// Needs the list of kinds.
void init_artifact_list();
