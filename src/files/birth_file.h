// The .dna file that remembers how a character was created, so that it can be created again.
#pragma once

#include "model/character.h"

#include <optional>
#include <string_view>

/// Writes the choices in `character`, and tells the player when that fails.
void save_birth_file(std::string_view name);

/// The choices as the file has them, which need not be ones that this server offers.
std::optional<BirthChoices> load_birth_file(std::string_view name);
