// The records that scripts can hold.
#pragma once

#include "core/version.h"
#include "model/items.h"
#include "model/player.h"
#include "model/skills.h"
#include "model/world.h"
#include "script/binding/records.h"
#include "script/spell_tables.h"

// The `#` makes the type's own spelling its name, so worldpos becomes "worldpos". The macro spells
// out `binding::` and is therefore used outside any other namespace; the closing semicolon is left
// to the line that uses it.
#define SCRIPT_RECORD(type)                                                                                            \
    template <>                                                                                                        \
    inline constexpr const char* binding::record_name<type> = #type

SCRIPT_RECORD(version_type);
SCRIPT_RECORD(object_type);
SCRIPT_RECORD(worldpos);
SCRIPT_RECORD(player_type);
SCRIPT_RECORD(hostile_type);
SCRIPT_RECORD(skill_player);
SCRIPT_RECORD(player_list_type);
SCRIPT_RECORD(spell_type);
SCRIPT_RECORD(school_type);
