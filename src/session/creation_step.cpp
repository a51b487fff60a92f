/*
 * Drives a step of creation: run draws, takes a key and repeats until the step reports a choice or
 * the player goes back. Keys shared by all steps are handled first, and the rest go to take_key.
 * The last life in dna and auto_reincarnation outlast a single step.
 */
#include "session/creation_step.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/print.h"
#include "core/log.h"
#include "model/launch.h"
#include "term/term.h"

void show_choice(SummaryRow row, std::string_view text) {
    Term_erase(SUMMARY_COLUMN, row, PANEL_COLUMN - SUMMARY_COLUMN);
    c_put_str(TERM_L_BLUE, text, row, SUMMARY_COLUMN);
}

void clear_trait_row() { Term_erase(0, TRAIT_ROW); }

void StepPrompt::show(int row) const {
    Term_erase(0, row);
    c_put_str(TERM_SLATE, dna ? with_dna : plain, row, 2);
}

bool CreationStep::run() {
    // With no last life the automatic '#' would reach take_key as an ordinary key, again and
    // again.
    if (!dna) auto_reincarnation = false;

    for (;;) {
        draw();
        hide_cursor();

        const int key = auto_reincarnation ? '#' : inkey();
        if (key == KEY_BACKSPACE && has_way_back()) return false;

        const Outcome outcome = take_any_key(key);
        if (outcome == Outcome::chosen) return true;
        if (outcome == Outcome::refused) bell();
    }
}

CreationStep::Outcome CreationStep::take_any_key(int key) {
    if (key == 'Q') quit();
    if (key == '?') return Outcome::undecided;
    if (key == '*') return take_random();
    if (!dna || (key != '#' && key != '%')) return take_key(key);

    if (key == '%') auto_reincarnation = true;
    return reincarnate();
}

CreationStep::Outcome CreationStep::reincarnate() {
    const Outcome outcome = take_remembered(*dna);
    if (outcome == Outcome::chosen) return outcome;

    auto_reincarnation = false;
    // A refused last life is dropped for the later steps too.
    if (outcome == Outcome::refused) dna.reset();
    return Outcome::undecided;
}
