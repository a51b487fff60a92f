// The lettered list, with a highlight and a description panel, from which a class, a race or a trait is chosen.
#pragma once

#include "session/creation_step.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// It ends at its first empty line.
using Description = std::array<std::string, 12>;

struct ListEntry {
    int index; // in the server's table
    std::string title;
    Description description;
    bool allowed = true;
};

struct ChoiceList {
    StepPrompt prompt;
    std::vector<ListEntry> entries;
    int16_t BirthChoices::*choice; // takes the chosen entry's index
    SummaryRow summary_row;
    int columns = 5;
    bool spare_letters_ring = true; // a letter beyond the last entry rings the bell

    int first_row() const;
};

/// False when the player goes back.
bool choose_from(const ChoiceList& list);
