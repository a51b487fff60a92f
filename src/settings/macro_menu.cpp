/*
 * Runs the macro menu: it redraws the screen with the current action, reads a key, carries out the
 * command and starts again until ESC or 'r'. The commands meet in macro__buf, which entering,
 * testing, listing and recording fill and which the create commands bind to the next key pressed.
 * Recording spans two visits: 'r' closes the menu and starts the recorder, and the next call of
 * interact_macros stops it and takes the recorded keys as the current action.
 */
#include "settings/macro_menu.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/keymap.h"
#include "console/labels.h"
#include "console/line_editor.h"
#include "console/macros.h"
#include "console/menu_screen.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "dialogs/text_fields.h"
#include "files/key_notation.h"
#include "files/pref_dumps.h"
#include "files/pref_files.h"
#include "files/startup_files.h"
#include "net/senders.h"
#include "settings/macro_actions.h"
#include "settings/macro_binding.h"
#include "settings/macro_list.h"
#include "settings/macro_wizard.h"
#include "term/term.h"
#include "view/sub_windows.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int MAX_EDITED_ACTION = 159;
constexpr std::string_view NO_MACRO = "No macro was found.";
enum { COMMAND_ROW = 19, ACTION_ROW = 23 };

constexpr Label MENU[]{
    {0, 0, TERM_L_GREEN, "Interact with Macros"},
    {2, 5, TERM_L_BLUE, "(\377yz\377B) Invoke macro wizard         *** Recommended ***"},
    {3, 5, TERM_WHITE, "(\377ys\377w) Save macros to a pref file"},
    {4, 5, TERM_WHITE, "(\377yl\377w) Load macros from a pref file"},
    {6, 5, TERM_WHITE, "(\377yd\377w) Delete a macro from a key   (restores a key's normal behaviour)"},
    {7, 5, TERM_WHITE, "(\377yt\377w) Test a key for an existing macro"},
    {8, 5, TERM_WHITE, "(\377yi\377w) List all currently defined macros"},
    {10, 5, TERM_SLATE, "(\377ua\377s) Enter a new macro action manually. Afterwards.."},
    {11, 5, TERM_SLATE, "(\377uh\377s) ..create a hybrid macro     (usually preferable over command/normal)"},
    {12, 5, TERM_SLATE, "(\377uc\377s) ..create a command macro    (eg for using / and * key)"},
    {13, 5, TERM_SLATE, "(\377un\377s) ..create a normal macro     (persists everywhere, even in chat)"},
    {14, 5, TERM_SLATE, "(\377ue\377s) Create an empty macro       (completely disables a key)"},
    {15, 5, TERM_SLATE, "(\377uq\377s) Enter and create a 'quick & dirty' macro"},
    {16, 5, TERM_SLATE, "(\377ur\377s) Record a macro"},
    {17, 5, TERM_SLATE, "(\377uW\377s) Wipe all macros and (\377uw\377s) reload default macro files (use together!)"},
    {ACTION_ROW - 1, 0, TERM_L_GREEN, "Current action (if any) shown below:"},
};

constexpr Label RECORDING_NOTICE[]{
    {4, 25, TERM_L_RED, "*** Recording a macro ***"},
    {8, 8, TERM_WHITE, "As soon as you press any key, the macro recorder will begin to"},
    {9, 15, TERM_WHITE, "record all further key presses you will perform."},
    {11, 5, TERM_WHITE, "These can afterwards be saved to a macro, that you can bind to a key."},
    {13, 5, TERM_WHITE, "To stop the recording process, just press '%' key to enter the macro"},
    {14, 5, TERM_WHITE, "menu again. You'll then be able to create a normal, command or hybrid"},
    {15, 4, TERM_WHITE, "macro from the whole recorded action by choosing the usual menu points"},
    {16, 16, TERM_WHITE, "for the different macro types: h), c) or n)."},
    {20, 19, TERM_L_RED, ">>>Press any key to start recording<<<"},
};

void show_command(std::string_view title) { c_put_str(TERM_L_GREEN, title, COMMAND_ROW, 0); }

void draw_menu() {
    Term_clear();
    draw_labels(MENU);
    // macro__buf holds raw keys, so it is turned into key notation for display, and typed lines
    // are turned back with text_to_ascii before they are stored.
    put_str(ascii_to_text(macro__buf), ACTION_ROW, 0);
    show_command("Command: ");
}

std::optional<std::string> ask_pref_file(std::string_view title) {
    return ask_settings_file(title, COMMAND_ROW, TERM_WHITE, ".prf");
}

std::string ask_trigger(std::string_view title) {
    show_command(title);
    // Leaves the cursor behind the prompt, which is where get_macro_trigger echoes the key.
    put_str("Trigger: ", COMMAND_ROW + 1, 0);
    return get_macro_trigger();
}

/// A line that starts out as the current action.
std::optional<std::string> ask_action(std::string_view title) {
    show_command(title);
    return ask_at(ACTION_ROW, 0, MAX_EDITED_ACTION, ascii_to_text(macro__buf));
}

void load_macros() {
    const auto name = ask_pref_file("Command: Load a user pref file");
    if (!name) return;

    process_pref_file(*name);
    keymap_init();
}

void save_macros() {
    const auto name = ask_pref_file("Command: Save a macro file");
    // A cancelled prompt ends quietly; only a failed dump is reported.
    if (name && !macro_dump(*name)) c_msg_print("\377ySaving the macros failed!");
}

// Nothing is wiped here, so 'W' has to be chosen first if the existing macros should go.
void reload_default_files() {
    initialize_main_pref_files();
    initialize_player_pref_files();
}

void enter_action() {
    // Cancelling keeps the previous action.
    if (const auto line = ask_action("Command: Enter a new action")) macro__buf = text_to_ascii(*line);
}

// The action is whatever macro__buf holds at that moment, so it has to be entered, found or
// recorded beforehand. An empty one is bound without a question.
void create_macro(MacroKind kind) {
    bind_current_action(ask_trigger(format("Command: Create a %s macro", kind_name(kind))), kind);
}

void create_quick_and_dirty_macro() {
    constexpr std::string_view TITLE = "Command: Enter a new 'quick & dirty' macro";
    const auto line = ask_action(TITLE);
    if (!line) return;

    // The shorthand "x" becomes \e)x. "I25" becomes \e) followed by m@, the number of the mimic
    // action, \r, then c25 and another \r.
    const std::string action = quick_and_dirty_action(*line);
    prt(action, ACTION_ROW, 0);
    // Stored before the key is asked for, so if that key is refused, the action is still there to
    // be bound with 'h', 'c' or 'n'.
    macro__buf = text_to_ascii(action);

    const std::string trigger = ask_trigger(TITLE);
    bind_current_action(trigger, kind_for_trigger(trigger));
}

void delete_macro() {
    c_msg_print(macro_del(ask_trigger("Command: Delete a macro")) ? "The macro was deleted." : NO_MACRO);
}

void test_key() {
    const Macro* macro = macro_find(ask_trigger("Command: Test key for a macro"));
    if (!macro) return c_msg_print(NO_MACRO);

    // Only this copy is cut. The macro in the table keeps its whole action, but binding macro__buf
    // to another key would bind the shortened one.
    macro__buf = cut(macro->action, MAX_EDITED_ACTION);
    // This is the form that the 'e' command creates. An empty action of another kind is reported
    // by its kind.
    if (macro->kind == MacroKind::normal && macro->action.empty()) {
        c_msg_print("An empty macro was found.");
    } else {
        c_msg_format("A %s macro was found.", kind_name(macro->kind));
    }
    window_stuff();
}

void run_command(int key) {
    switch (key) {
    case 'z': return macro_wizard();
    case 's': return save_macros();
    case 'l': return load_macros();
    case 'd': return delete_macro();
    case 't': return test_key();
    // list_macros would count 0 pages for an empty table, so that case is answered here.
    case 'i': return macro_table().empty() ? c_msg_print(NO_MACRO) : list_macros();
    case 'a': return enter_action();
    case 'h': return create_macro(MacroKind::hybrid);
    case 'c': return create_macro(MacroKind::command);
    case 'n': return create_macro(MacroKind::normal);
    case 'e': return bind_empty_action(ask_trigger("Command: Create an empty macro"));
    case 'q': return create_quick_and_dirty_macro();
    case 'W': return macro_wipe();
    case 'w': return reload_default_files();
    case 'Q':
    case 'R': return; // these two do nothing, but do not ring either
    }
    // Reached only by keys without a case above, since those all return. The bell rings if the key
    // is not one for a screenshot or chat either.
    if (!screenshot_or_chat_key(key)) bell();
}

void announce_recording() {
    Term_clear();
    draw_labels(RECORDING_NOTICE);
    // The recorder is still off at this point, so the key that dismisses the notice does not
    // become part of the macro.
    inkey();
}

/// True when the player leaves to record a macro.
bool run_menu() {
    // Both objects end with this function, so their effect is over before interact_macros starts a
    // recording.
    const MenuScreen menu;
    const ScopedValue no_expansion(inkey_interact_macros, true);
    for (;;) {
        draw_menu();
        switch (const int key = inkey()) {
        case ESCAPE: return false;
        case 'r': announce_recording(); return true;
        default: run_command(key);
        }
    }
}

void start_recording() {
    recorded_macro.clear();
    recording_macro = true;
}

// Has to run before the menu reads its first key, or the menu's own keys would be recorded too. If
// "ab" was typed before '%', the buffer holds "ab%" and the action becomes "ab". The check for an
// empty buffer is needed because pop_back on an empty string is undefined.
void finish_recording() {
    recording_macro = false;
    if (!recorded_macro.empty()) recorded_macro.pop_back(); // the key that opened the menu
    macro__buf = recorded_macro;
}

} // namespace

void interact_macros() {
    // Remembered here because finish_recording resets the flag, while the redraw below still
    // depends on it.
    const bool was_recording = recording_macro;
    if (was_recording) finish_recording();

    const bool will_record = run_menu();
    if (was_recording || will_record) Send_redraw(0);
    // Recording starts last. It clears recorded_macro but not macro__buf, so the previous action
    // survives until the new recording is finished.
    if (will_record) start_recording();
}
