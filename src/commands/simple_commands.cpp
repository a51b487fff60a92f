/*
 * Carries out commands that check or ask something before they act.
 */
#include "commands/simple_commands.h"

#include "console/inkey.h"
#include "console/print.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "core/log.h"
#include "core/text.h"
#include "dialogs/text_fields.h"
#include "files/pref_files.h"
#include "magic/realm_spells.h"
#include "model/player.h"
#include "net/connection.h"

#include <cstdint>

void cmd_drop_gold() {
    const int32_t amount = ask_gold();
    // An amount of 0 sends nothing.
    if (amount) Send_drop_gold(amount);
}

void cmd_ghost() {
    if (!p_ptr->ghost) return c_msg_print("You are not undead.");
    do_ghost();
}

void cmd_load_pref() {
    // Leaving the prompt loads no file, but the options are sent either way.
    if (const auto line = get_string("Load pref: ", MAX_SHORT_TEXT)) process_pref_file_aux(*line);
    Send_options();
}

void cmd_suicide() {
    // The first of two hurdles; the '@' below is the second.
    if (!get_check2("Do you really want to commit suicide?", false)) return;

    prt("Please verify SUICIDE by typing the '@' sign: ", 0, 0);
    flush(); // so that neither a macro nor keys typed ahead can answer
    const int key = inkey();
    // Cleared before the key is judged, so the question goes away whatever the answer.
    clear_topline();
    if (key == '@') Send_suicide();
}

void cmd_quit() {
    Net_cleanup();
    quit();
}
