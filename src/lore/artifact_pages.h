// The two pages about an artifact. Each is drawn on the current terminal, and given back as lines for the chat.
#pragma once

#include "lore/lists.h"
#include "lore/page.h"

PasteLines artifact_lore_aux(const ArtifactEntry& artifact);
PasteLines artifact_stats_aux(const ArtifactEntry& artifact);
