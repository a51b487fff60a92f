// The two pages about a monster. Each is drawn on the current terminal, and given back as lines for the chat.
#pragma once

#include "lore/lists.h"
#include "lore/page.h"

PasteLines monster_lore_aux(const MonsterEntry& monster);
PasteLines monster_stats_aux(const MonsterEntry& monster);
