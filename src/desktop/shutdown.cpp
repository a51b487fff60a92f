#include "desktop/shutdown.h"

#include "audio/sound.h"
#include "core/log.h"
#include "desktop/display.h"
#include "desktop/preferences.h"
#include "desktop/term_data.h"
#include "desktop/windows.h"
#include "dialogs/exit_log.h"
#include "net/connection.h"

#include <cstdlib>
#include <utility>

namespace {

[[noreturn]] void leave(bool failed) {
    close_display();
    std::exit(failed ? -1 : 0);
}

void hack_plog(std::string_view text) { show_warning(text); }

void hack_quit(QuitReason reason) {
    if (reason) show_error("Quitting", *reason);
    leave(reason.has_value());
}

void hack_core(QuitReason reason) {
    if (reason) show_error("Error", *reason);
    leave(true);
}

SDL_Window* owner() { return main_window().pane ? main_window().pane->handle() : nullptr; }

void hook_plog(std::string_view text) { show_warning(text, owner()); }

// Closing the window while the log question is open comes here a second time.
void hook_quit(QuitReason reason) {
    static bool begun = false;
    static bool failed = false;
    bool first_time = !std::exchange(begun, true);
    if (reason) failed = true;

    if (first_time) {
        mixer_fadeall();
        Net_cleanup();
        c_quit = true;
    }
    if (reason && !reason->empty()) show_error("Error", *reason, owner());
    if (first_time) {
        Term_activate(cav_term[0]);
        offer_exit_log();
    }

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
