/*
 * Leads the player through choosing an action, its details and aim, and finally the key that will
 * carry it. macro_wizard goes through these steps once for each part of a chain: ask_part delivers
 * a part in key notation, chained appends it as raw keys, and ask_key returns either the key to
 * bind or '%' for another round. Cancelling within ask_part leaves the wizard without binding,
 * though the parts gathered so far stay in macro__buf.
 */
#include "settings/macro_wizard.h"

#include "console/labels.h"
#include "console/top_line.h"
#include "dialogs/shared_keys.h"
#include "settings/macro_actions.h"
#include "settings/macro_binding.h"
#include "settings/wizard_choices.h"
#include "settings/wizard_prompts.h"
#include "term/term.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

/// A chain that is longer than this takes no further part.
constexpr size_t MAX_OPEN_CHAIN = 486;

// bind_action refuses '%' as a trigger, so the key is free to mean chaining here.
constexpr std::string_view CHAIN_KEY = "%";

constexpr Label FRAME[]{
    {0, 29, TERM_L_UMBER, "*** Macro Wizard ***"},
    {6, 1, TERM_L_DARK, "Don't forget to save your macros with 's' when you are back in the macro menu!"},
    {7, 19, TERM_L_UMBER, "----------------------------------------"},
};

enum Step { STEP_CHOICE, STEP_DETAILS, STEP_KEY };

// Indexed by Step, so the two lists have to keep the same order.
constexpr std::array STEPS{
    "Step 1:  Choose an action for the macro to perform.",
    "Step 2:  If required, choose item, spell, and targetting method.",
    "Step 3:  Choose the key you want to bind the macro to.",
};

struct TargetingMethod {
    Lines description;
    Aim aim; // without an answer, the player is asked for a fixed direction
};

// The rows have to follow the letters in their texts, because ask_targeting uses the picked index
// directly. For a command with keys K, method a) gives *tK- and method e) gives *qK5.
const TargetingMethod TARGETING_METHODS[]{
    {{"a) Target closest monster if such exists,",
      "   otherwise cancel action. (\377URecommended in most cases!\377G)"},
     {"*t", "-"}},
    {{"b) Target closest monster if such exists,", "   otherwise prompt for direction."}, {"*t", "+"}},
    {{"c) Target closest monster if such exists,", "   otherwise target own grid."}, {"", "*t"}},
    {{"d) Fire into a fixed direction."}, {"", ""}},
    {{"e) Target own grid (ie yourself)."}, {"*q", "5"}},
    {{"f) Target most wounded friendly player,",
      "   cancel action if no player is nearby. (\377UEg for 'Cure Wounds'.\377G)"},
     {"(", "-"}},
    {{"g) Target most wounded friendly player,", "   target own grid instead if no player is nearby."}, {"(", "5"}},
};

constexpr Label COMPASS[]{
    {10, 10, TERM_GREEN, "Please pick the specific, fixed direction:"},
    {13, 30, TERM_L_GREEN, " 7  8  9"},
    {14, 30, TERM_GREEN, "  \\ | / "},
    {15, 30, TERM_L_GREEN, "4 \377g-\377G 5 \377g-\377G 6"},
    {16, 30, TERM_GREEN, "  / | \\ "},
    {17, 30, TERM_L_GREEN, " 1  2  3"},
    {20, 15, TERM_L_GREEN, "Your choice? (1 to 9) "},
};

constexpr Position TRIGGER_AT{67, 19};

constexpr Label KEY_ADVICE[]{
    {9, 10, TERM_GREEN, "In this final step, press the key you would like"},
    {10, 10, TERM_GREEN, "to bind the macro to. (ESC and % key cannot be used.)"},
    {11, 10, TERM_GREEN, "You should use keys that have no other purpose!"},
    {12, 10, TERM_GREEN, "Good examples are the F-keys, F1 to F12 and unused number pad keys."},
    {14, 10, TERM_GREEN, "Most keys can be combined with \377USHIFT\377g, \377UALT\377g or \377UCTRL\377g modifiers!"},
    {16, 10, TERM_GREEN, "If you want to \377Uchain another macro\377g, press '\377U%\377g' key."},
    {17, 10, TERM_GREEN, "By doing this you can combine multiple macros into one hotkey."},
    {TRIGGER_AT.y, 5, TERM_L_GREEN, "Press the key to bind the macro to, or '%' for chaining: "},
};

void begin_step(Step current) {
    for (int step = 0; step < std::ssize(STEPS); step++) {
        c_put_str(step == current ? TERM_L_GREEN : TERM_SLATE, STEPS[step], 2 + step, 12);
    }
    // Clears only the body, so the title and the step lines stay in view.
    clear_from(WIZARD_BODY_ROW);
}

std::optional<ActionPart> ask_fixed_direction(const ActionPart& part) {
    clear_from(WIZARD_BODY_ROW);
    draw_labels(COMPASS);

    const auto digit = pick("123456789");
    if (!digit) return std::nullopt;
    // The answer is a view of a temporary string, which lives until the end of this statement.
    // with_aim copies it into the keys before that, so this Aim must not be kept in a variable.
    return with_aim(part, {"", std::string(1, *digit)});
}

std::optional<ActionPart> ask_targeting(const ActionPart& part) {
    clear_from(WIZARD_BODY_ROW);
    c_put_str(TERM_GREEN, "Please choose the targetting method:", WIZARD_BODY_ROW, 10);
    for (int row = WIZARD_TEXT_ROW; const TargetingMethod& method : TARGETING_METHODS) {
        draw_lines({10, row}, TERM_L_GREEN, method.description);
        // Descriptions have one or two lines, and the seven methods take 12 rows together.
        row += std::ssize(method.description);
    }

    const auto index = pick_index(std::size(TARGETING_METHODS));
    if (!index) return std::nullopt;

    const Aim aim = TARGETING_METHODS[*index].aim;
    // Only method d) has an empty answer, and it leads on to the compass. Either way with_aim
    // returns a part of plain kind, with the direction already among its keys.
    return aim.answer.empty() ? ask_fixed_direction(part) : with_aim(part, aim);
}

std::optional<ActionPart> ask_part() {
    begin_step(STEP_CHOICE);
    const Choice* choice = ask_choice();
    if (!choice) return std::nullopt;

    begin_step(STEP_DETAILS);
    const auto part = choice->ask_details();
    // A cancelled part is passed on as it is, and plain or custom parts need no direction.
    return part && part->kind == ActionPart::aimed ? ask_targeting(*part) : part;
}

/// A trigger, or CHAIN_KEY if `may_chain`.
std::string ask_key(bool may_chain) {
    begin_step(STEP_KEY);
    draw_labels(KEY_ADVICE);
    for (;;) {
        // Removes the echo of the previous key when the loop asks again.
        Term_erase(TRIGGER_AT.x, TRIGGER_AT.y, 2);
        Term_gotoxy(TRIGGER_AT.x, TRIGGER_AT.y);

        const std::string trigger = get_macro_trigger();
        // A screenshot key asks again instead of being returned, so it cannot be bound from here.
        // The size test keeps longer triggers from being judged by their first byte.
        if (trigger.size() == 1 && screenshot_key(trigger.front())) continue;
        if (trigger != CHAIN_KEY || may_chain) return trigger;
        c_msg_print("\377oYou cannot chain any further commands to this macro.");
    }
}

} // namespace

void macro_wizard() {
    // The chain outlives a single round, while the screen is built anew for each part.
    for (std::string chain_macro_buf;;) {
        Term_clear();
        draw_labels(FRAME);

        const auto part = ask_part();
        if (!part) return;
        chain_macro_buf = chained(chain_macro_buf, *part);
        // Set before the key is asked for, so the action remains available in the macro menu if
        // the key is refused.
        macro__buf = chain_macro_buf;

        // The limit is tested after a part has been added: a chain of 486 bytes may still grow,
        // one of 487 may not. The finished macro can therefore be longer than 486.
        const std::string trigger = ask_key(chain_macro_buf.size() <= MAX_OPEN_CHAIN);
        // ESC also ends up here; bind_action refuses it and the wizard closes.
        if (trigger != CHAIN_KEY) return bind_current_action(trigger, kind_for_trigger(trigger));
    }
}
