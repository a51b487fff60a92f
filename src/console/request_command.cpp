/*
 * Reads one key at the command prompt and leaves its meaning in command_cmd and command_dir. The
 * key normally goes through the keymap; after BYPASS_KEYMAP the next one is itself the command,
 * without a direction.
 */
#include "console/request_command.h"

#include "console/inkey.h"
#include "console/keymap.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "model/options.h"

#include <string_view>

namespace {

constexpr int BYPASS_KEYMAP = '\\';
constexpr int SPELL_OUT_CONTROL = '^';

int ask_key(std::string_view prompt) { return get_com(prompt).value_or(ESCAPE); }

KeyBinding ask_unmapped_command() {
    if (c_cfg.keep_topline) clear_topline();
    int key = ask_key("Command: ");
    if (key == SPELL_OUT_CONTROL) key = ctrl(ask_key("Command: Control: "));
    if (c_cfg.keep_topline) clear_topline();
    return {key};
}

KeyBinding binding_of(int key) {
    if (key == BYPASS_KEYMAP) return ask_unmapped_command();
    // The control key made here is still looked up in the keymap, unlike the one in
    // ask_unmapped_command().
    if (key == SPELL_OUT_CONTROL) key = ctrl(ask_key("Control: "));
    return {key_command(key), key_direction(key)};
}

} // namespace

void request_command() {
    inkey_flag = inkey_scan = true;
    const int key = inkey();
    if (!key) return;

    clear_topline();
    const KeyBinding binding = binding_of(key);
    // A key bound to command 0 counts as ESCAPE.
    command_cmd = binding.command ? binding.command : ESCAPE;
    command_dir = binding.dir;
    if (!c_cfg.keep_topline) clear_topline();
}
