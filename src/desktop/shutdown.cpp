/*
 * Supplies what plog, quit and core do, in one set for the time before the windows exist and one
 * for afterwards. The early set shows a system box and exits; the final one also stops the audio,
 * closes the connection, offers the log, saves and closes the windows.
 */
#include "desktop/shutdown.h"

#include "audio/sound.h"
#include "core/log.h"
#include "desktop/display.h"
#include "desktop/message_box.h"
#include "desktop/preferences.h"
#include "desktop/term_data.h"
#include "desktop/windows.h"
#include "dialogs/exit_log.h"
#include "net/connection.h"
#include "term/term.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

bool quitting = false;

[[noreturn]] void leave(bool failed) {
    close_display();
    std::exit(failed ? -1 : 0);
}

void hack_plog(std::string_view text) { show_system_box("Warning", text); }

void hack_quit(QuitReason reason) {
    if (reason) show_system_box("Quitting", *reason);
    leave(reason.has_value());
}

void hack_core(QuitReason reason) {
    if (reason) show_system_box("Error", *reason);
    leave(true);
}

void hook_plog(std::string_view text) {
    show_box("Warning", text);
    // A request to quit that arrived while the box was up is acted on here, unless the program is
    // already on its way out.
    if (!quitting && SDL_QuitRequested()) quit();
}

/// A signal, or closing the window, while the log question is open comes here a second time.
void hook_quit(QuitReason reason) {
    // Static, so that a failure reported on the first entry still gives exit status -1 when a
    // second entry without a reason finishes the job.
    static bool failed = false;
    if (reason) failed = true;

    const bool first_time = !std::exchange(quitting, true);
    if (first_time) {
        mixer_fadeall();
        Net_cleanup();
        c_quit = true;
    }
    if (reason && !reason->empty()) show_box("Error", *reason);
    if (first_time) {
        Term_activate(cav_term[0]);
        offer_exit_log();
    }

    // Must come before save_prefs, which writes these positions, and before close_windows, after
    // which they cannot be asked for.
    for (term_data& td : data) note_position(td);
    save_prefs();
    close_windows();
    leave(failed);
}

} // namespace

void install_early_hooks() {
    plog_aux = hack_plog;
    quit_aux = hack_quit;
    core_aux = hack_core;
}

void install_final_hooks() {
    plog_aux = hook_plog;
    quit_aux = core_aux = hook_quit;
}
