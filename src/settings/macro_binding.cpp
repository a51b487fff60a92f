/*
 * Reads a key press as raw bytes and adds macros under such triggers, telling the player the
 * result. Both public binding functions go through bind_action, which refuses ESC and '%' before
 * it touches the macro table.
 */
#include "settings/macro_binding.h"

#include "console/inkey.h"
#include "console/top_line.h"
#include "core/text.h"
#include "files/key_notation.h"
#include "term/term.h"

namespace {

constexpr size_t MAX_TRIGGER = 1023;

int raw_key(bool wait) {
    inkey_base = true;
    inkey_scan = !wait;
    return inkey();
}

void bind_action(std::string_view trigger, std::string_view action, MacroKind kind, std::string_view description) {
    if (trigger == "\e" || trigger == "%") {
        return c_msg_print("\377yKeys <ESC> and '%' aren't allowed to carry a macro.");
    }

    macro_add(trigger, action, kind);
    // The result of adding is judged by looking the trigger up again.
    if (macro_find(trigger)) {
        c_msg_format("Created a new %s macro.", description);
    } else {
        c_msg_print("\377yThere is no room for another macro.");
    }
}

} // namespace

std::string get_macro_trigger() {
    flush();
    std::string trigger;
    // Only the first read waits. The later ones gather the remaining bytes of a special key until
    // inkey gives 0, and MAX_TRIGGER bounds the length.
    for (int key = raw_key(true); key && trigger.size() < MAX_TRIGGER; key = raw_key(false)) {
        trigger += static_cast<char>(key);
    }
    flush();

    Term_addstr(-1, TERM_WHITE, ascii_to_text(trigger));
    return trigger;
}

/// Item letters, '/' and '*' answer prompts, where a hybrid macro would get in their way.
MacroKind kind_for_trigger(std::string_view trigger) {
    // 'w' gives a command macro and 'x' a hybrid one. The test for an empty trigger has to come
    // before trigger[0]; an empty trigger ends up as hybrid.
    const bool item_letter = !trigger.empty() && trigger[0] >= 'a' && trigger[0] <= 'w';
    const bool encoded_operator = trigger.size() == 10 && is_one_of(trigger[8], "/*");
    return item_letter || encoded_operator || trigger == "/" || trigger == "*" ? MacroKind::command : MacroKind::hybrid;
}

std::string_view kind_name(MacroKind kind) {
    return kind == MacroKind::command ? "command" : kind == MacroKind::hybrid ? "hybrid" : "normal";
}

void bind_current_action(std::string_view trigger, MacroKind kind) {
    bind_action(trigger, macro__buf, kind, kind_name(kind));
}

void bind_empty_action(std::string_view trigger) { bind_action(trigger, "", MacroKind::normal, "empty"); }
