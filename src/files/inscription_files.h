// The .ins files in which auto-inscription rules are kept.
#pragma once

#include <string_view>

void save_auto_inscriptions(std::string_view name);

/// Merges a file into the rules.
void load_auto_inscriptions(std::string_view name);
