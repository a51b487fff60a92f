/*
 * Supplies default handlers for warnings and for quitting that print on the terminal and wait for
 * a key. The quit handler first closes sound and network, then shows the reason and offers the
 * log, and removes the terminals last because the messages need them.
 */
#include "session/fallback_hooks.h"

#include "audio/sound.h"
#include "console/inkey.h"
#include "console/print.h"
#include "core/format.h"
#include "core/log.h"
#include "core/text.h"
#include "dialogs/exit_log.h"
#include "model/map.h"
#include "model/windows.h"
#include "net/connection.h"
#include "term/saved_screens.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr size_t NOTICE_WIDTH = SCREEN_WIDTH - 1;

void display_message(std::string_view message, std::string_view title) {
    const SavedScreen saved;
    int row = 0;
    c_prt(TERM_YELLOW, cut(format("======== %s ========", title), NOTICE_WIDTH), row++, 0);
    Term_erase(0, row++);

    while (!message.empty()) {
        // Without a newline find gives npos, and the row is cut at NOTICE_WIDTH.
        const size_t length = std::min(message.find('\n'), NOTICE_WIDTH);
        prt(message.substr(0, length), row++, 0);
        message = without_leading(skip(message, length), '\n');
    }

    Term_erase(0, row++);
    c_prt(TERM_L_BLUE, "Press any key to continue...", row, 0);
    inkey();
}

void plog_hook(std::string_view text) { display_message(text, "Warning"); }

void quit_hook(QuitReason reason) {
    mixer_fadeall();
    Net_cleanup();
    c_quit = true;

    if (reason && !reason->empty()) display_message(*reason, "Quitting");
    offer_exit_log();

    for (int i = TERM_COUNT - 1; i >= 0; i--) {
        if (cav_term[i]) term_nuke(cav_term[i]);
    }
    // The terminals are gone, so a later warning must not be drawn on them.
    plog_aux = nullptr;
}

} // namespace

void install_fallback_hooks() {
    if (!plog_aux) plog_aux = plog_hook;
    if (!quit_aux) quit_aux = quit_hook;
}
