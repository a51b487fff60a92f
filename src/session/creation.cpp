/*
 * Leads the player through the choices that make up a new character and stores them in
 * `character`. The choices remembered in the birth file are loaded first, because the summary
 * shows them beside the labels. Each step reports whether to go forward or back, and the finished
 * set is saved for the next time.
 */
#include "session/creation.h"

#include "console/inkey.h"
#include "console/print.h"
#include "core/idle_hooks.h"
#include "files/birth_file.h"
#include "model/character.h"
#include "model/server.h"
#include "session/creation_lists.h"
#include "session/creation_menus.h"
#include "session/creation_stats.h"
#include "session/creation_step.h"
#include "term/term.h"

#include <functional>
#include <string_view>

namespace {

void show_summary() {
    // The texts for the rows are worked out even when nothing is remembered, so they need valid
    // choices to work from; the lambda then leaves them undrawn.
    const BirthChoices last = dna.value_or(BirthChoices{});
    const auto line = [](SummaryRow row, std::string_view label, std::string_view remembered) {
        put_str(label, row, 1);
        if (dna) c_put_str(TERM_SLATE, remembered, row, SUMMARY_COLUMN);
    };

    Term_clear();
    put_str("Name  :", 2, 1);
    put_str(cname, 2, SUMMARY_COLUMN);
    line(SEX_ROW, "Sex   :", sex_name(last.sex));
    line(CLASS_ROW, "Class :", title_of(class_info, last.pclass));
    line(RACE_ROW, "Race  :", title_of(race_info, last.race));
    show_remembered_trait();
    line(BODY_ROW, "Body  :", body_name(last.sex));
    line(MODE_ROW, "Mode  :", mode_name(last.sex));
}

/// A step that does not apply is passed over in either direction.
void walk_through_steps(bool dedicated) {
    struct Step {
        std::function<bool()> choose;
        bool (*applies)() = func_true;
    };
    // Whether a step applies is asked each time the walk reaches it, so the answer may depend on a
    // choice made earlier.
    const Step steps[]{
        {choose_sex},
        {choose_class},
        {choose_race},
        {choose_trait, race_has_traits},
        {choose_body_modification},
        {choose_stat_order, player_chooses_stats},
        {[=] { return choose_mode(dedicated); }, [] { return !is_ironman_server(); }},
    };

    // Keeps its value across skipped steps. Going back from the body modification with a race that
    // has no traits passes over the trait and lands on the race.
    bool forward = true;
    for (int i = 0; i < std::ssize(steps); i += forward ? 1 : -1) {
        if (steps[i].applies()) forward = steps[i].choose();
    }
}

} // namespace

void get_char_info() {
    // Noted before the steps work on `character`, so that the dedicated mark can be set again
    // afterwards.
    const bool dedicated = character.sex & (BIRTH_DED_IDDC | BIRTH_DED_PVP);

    load_descriptions();
    dna = load_birth_file(cname);
    show_summary();
    walk_through_steps(dedicated);

    // The mode step is skipped on such a server, so its summary row is filled in here.
    if (is_ironman_server()) show_choice(MODE_ROW, mode_name(BIRTH_NO_GHOST));
    // The chosen mode decides which mark is set: BIRTH_DED_PVP if BIRTH_PVP is on, otherwise
    // BIRTH_DED_IDDC.
    if (dedicated) character.sex |= character.sex & BIRTH_PVP ? BIRTH_DED_PVP : BIRTH_DED_IDDC;
    save_birth_file(cname);

    clear_from(15);
    put_str("Entering game...  [Hit any key]", 21, 1);
    inkey();
    clear_from(20);
}
