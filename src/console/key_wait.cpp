/*
 * Keeps the game going while it waits for a key: wait() alternates between polling the keyboard
 * and serve_connection(), which does one round of drawing and network traffic. wait_for_key() adds
 * the conditions on which the server can end the wait, and wait_for_typed_key() has none.
 * sync_sleep() does the same service for a set time, with the queued keys put aside meanwhile.
 */
#include "console/key_wait.h"

#include "core/log.h"
#include "core/scoped_value.h"
#include "model/map.h"
#include "model/store.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "platform/clock.h"
#include "platform/ticks.h"
#include "term/flicker.h"
#include "term/keys.h"
#include "term/saved_screens.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace {

constexpr int BLINK_TICKS = 3;
constexpr int SPINNER_FRAME_MS = 100;
constexpr int PAUSE_STEP_US = 1000;

/// A wait further out is the one that inkey_max_line is meant for.
bool lines_awaited = false;

bool connected() { return Net_fd() >= 0; }

void serve_connection(int microseconds) {
    update_ticks();
    do_flicker();
    do_keepalive();
    key_wait_duties.each_frame();
    key_wait_duties.redraw();
    Net_flush();
    Term_fresh();
    if (Net_input(microseconds) < 0) quit("Net_input failed.");
}

void blink_map_marker() {
    if (!screen_icky || minimap_posx == -1) return;
    // Changes every BLINK_TICKS ticks: ticks 0 to 2 give the '@', 3 to 5 the map's own cell.
    const Cell cell = ticks / BLINK_TICKS % 2 == 0 ? Cell{TERM_WHITE, '@'} : Cell{minimap_attr, minimap_char};
    Term_draw(minimap_posx, minimap_posy, cell.attr, cell.ch);
}

bool cancelled_by_server() {
    // Reading request_abort here uses it up, so one withdrawal ends one wait; with no request
    // pending it is left as it is.
    return (shopping && leave_store) || (request_pending && std::exchange(request_abort, false));
}

/// Serves the connection until a key is typed, or gives 0 once `is_over` says so.
int wait(auto is_over) {
    // Keys that are already queued go first, before is_over or the connection is looked at.
    if (!Term->keys.empty()) return Term_inkey(true, true);

    while (connected()) {
        if (is_over()) return 0;
        if (const int key = Term_inkey(false, true)) return key;
        serve_connection(next_frame());
    }
    return Term_inkey(true, true);
}

void draw_spinner(int64_t spent) {
    constexpr std::string_view FRAMES = "-\\|/";
    Term_putch(Term->wid - 1, 0, TERM_WHITE, FRAMES[spent / SPINNER_FRAME_MS % FRAMES.size()]);
}

} // namespace

std::variant<int, WaitEnd> wait_for_key() {
    const bool awaits_lines = inkey_max_line && !lines_awaited;
    // A wait nested in this one finds lines_awaited set, so it doesn't end on inkey_max_line, and
    // stop_awaiting_lines() leaves the flag alone.
    const ScopedValue claimed(lines_awaited, lines_awaited || awaits_lines);

    bool cancelled = false;
    const int key = wait([&] {
        blink_map_marker();
        cancelled = cancelled_by_server();
        return cancelled || (awaits_lines && !inkey_max_line);
    });
    if (cancelled) return WaitEnd::withdrawn;
    if (!key) return WaitEnd::lines_arrived;
    return key;
}

void stop_awaiting_lines() {
    if (!lines_awaited) inkey_max_line = false;
}

int wait_for_typed_key() {
    return wait([] { return false; });
}

void sync_sleep(int milliseconds) {
    const int64_t start = timeGetTime();
    key_queue keys_old = std::exchange(Term->keys, {});

    for (;;) {
        const int key = Term_inkey(false, true);
        const int64_t spent = timeGetTime() - start;
        if (key == ESCAPE) {
            // This also drops the keys typed earlier in the pause, which were appended to the same
            // queue.
            keys_old = {KEY_MACRO_END};
            break;
        }
        if (key) {
            keys_old.push_back(key);
        } else if (spent >= milliseconds) {
            break;
        } else {
            draw_spinner(spent);
            if (connected()) {
                serve_connection(PAUSE_STEP_US);
            } else {
                sleep_ms(1);
            }
        }
    }

    Term->keys = std::move(keys_old);
    Term_erase(Term->wid - 1, 0, 1);
}
