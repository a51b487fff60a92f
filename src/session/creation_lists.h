// The steps of creation that choose from one of the server's tables. They give false when the player goes back.
#pragma once

/// Asks the scripts to describe each race, class and trait.
void load_descriptions();

bool choose_class();
bool choose_race();

/// Whether the chosen race has traits to choose from.
bool race_has_traits();
bool choose_trait();

/// Shows the trait of the last life in the summary, or else nothing in its row.
void show_remembered_trait();
