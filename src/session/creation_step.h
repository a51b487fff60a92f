// What the steps of character creation share: the summary of the choices so far, and the keys that work in all.
#pragma once

#include "model/character.h"

#include <optional>
#include <string_view>

/// The choices of the character's last life, for as long as they are offered.
inline std::optional<BirthChoices> dna;

enum SummaryRow { SEX_ROW = 4, CLASS_ROW, RACE_ROW, TRAIT_ROW, BODY_ROW, MODE_ROW };
constexpr int SUMMARY_COLUMN = 9;

/// Descriptions are shown right of the summary.
constexpr int PANEL_ROW = 3;
constexpr int PANEL_COLUMN = 29;

void show_choice(SummaryRow row, std::string_view text);
void clear_trait_row();

struct StepPrompt {
    std::string_view plain;
    std::string_view with_dna;

    void show(int row) const;
};

class CreationStep {
public:
    virtual ~CreationStep() = default;

    /// True once the choice is made; false when the player goes back a step.
    bool run();

protected:
    enum class Outcome { chosen, undecided, refused };

    /// Called before each key.
    virtual void draw() = 0;

    virtual Outcome take_key(int key) = 0;
    virtual Outcome take_random() = 0;

    /// Refuses a choice that does not exist on this server.
    virtual Outcome take_remembered(const BirthChoices& remembered) = 0;

    virtual bool has_way_back() const { return true; }

private:
    Outcome reincarnate();
    Outcome take_any_key(int key);
};
