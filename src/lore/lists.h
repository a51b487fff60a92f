// The monsters, object kinds and artifacts that the game text files name, read once at start-up.
#pragma once

#include <string>
#include <vector>

struct MonsterEntry {
    int code = 0;
    std::string name;
};

inline std::vector<MonsterEntry> monster_list;

void init_monster_list();
void init_kind_list();

/// Needs the list of kinds.
void init_artifact_list();
