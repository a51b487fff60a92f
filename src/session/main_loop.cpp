/*
 * Plays the game once login is over: Input_loop sends the screen size, marks the game as running
 * and repeats play_frame until the connection fails. The periodic duties come first in a frame, so
 * that what they queue can leave with the flush behind them. Drawing comes before the wait for
 * input.
 */
#include "session/main_loop.h"

#include "console/inkey.h"
#include "console/keymap.h"
#include "console/request_command.h"
#include "core/log.h"
#include "model/server.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "net/senders.h"
#include "net/transfers.h"
#include "platform/ticks.h"
#include "script/host.h"
#include "session/command_table.h"
#include "session/duties.h"
#include "term/flicker.h"
#include "term/term.h"
#include "view/sub_windows.h"

namespace {

void run_typed_commands() {
    // command_cmd is zeroed after each command, and the loop ends as soon as request_command
    // leaves it at zero.
    for (request_command(); command_cmd; request_command()) {
        process_command();
        command_cmd = 0;
    }
}

} // namespace

bool play_frame() {
    do_keepalive();
    do_mail();
    do_flicker();
    do_xfers();
    do_ping();

    if (Net_flush() < 0) {
        plog("Bad net flush");
        return false;
    }
    Term_fresh();
    if (Net_input(next_frame()) < 0) return false;
    flush_count = 0;

    run_typed_commands();
    reopen_lua_if_due();
    update_ticks();

    // The key queue is empty here; flushing it as well would only lose a key that is being typed this instant.
    reset_key_parser();
    window_stuff();
    return true;
}

void Input_loop() {
    if (Net_flush() < 0) return;
    if (Net_fd() < 0) return plog("Bad socket filedescriptor");

    Send_screen_dimensions();
    in_game = true;
    while (play_frame()) {
    }
}
