// The steps of creation that offer a few choices with a key each. They give false when the player goes back.
#pragma once

#include <string_view>

bool choose_sex();
bool choose_body_modification();

/// `dedicated` offers only the modes that a dedicated slot takes.
bool choose_mode(bool dedicated);

// What a word of BIRTH_ bits says.
std::string_view sex_name(int bits);
std::string_view body_name(int bits);
std::string_view mode_name(int bits);
