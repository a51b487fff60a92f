// The player's files that are loaded by themselves, in their order.
#pragma once

#include <string>

/// The name of the file with this character's own options.
std::string character_option_file();

/// Resets the options and loads what applies to every character.
void initialize_main_pref_files();

// These load what applies to this character, its race and its class.
void initialize_player_pref_files();
void initialize_player_ins_files();
