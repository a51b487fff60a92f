#include "desktop/events.h"

#include "core/log.h"
#include "desktop/keyboard.h"
#include "desktop/resizing.h"
#include "desktop/term_data.h"
#include "desktop/x11.h"
#include "platform/clock.h"
#include "term/keys.h"
#include "term/term.h"

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <utility>

namespace {

constexpr int SHORT_SLEEP_US = 10'000;

/// Never for ever: a signal that comes just before the sleep does not end it.
constexpr int LONG_SLEEP_US = 1'000'000;

Keyboard keyboard;

void queue_keys(std::string_view keys) {
    const ActiveTerm active(cav_term[0]);
    for (uint8_t key : keys) Term_keypress(key);
}

void set_minimised(bool minimised) {
    if (std::exchange(main_window_minimised, minimised) == minimised) return;
    for (term_data& td : sub_windows()) {
        if (td.visible && !td.closed) minimised ? hide_window(td) : show_window(td);
    }
    gather_sub_windows();
}

void main_window_event(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_CLOSE: quit();
    case SDL_WINDOWEVENT_MINIMIZED: return set_minimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return set_minimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return gather_sub_windows();
    }
}

void window_event(term_data& td, int what) {
    if (what == SDL_WINDOWEVENT_EXPOSED) {
        td.pane->present_all();
    } else if (what == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window_resized(td);
    } else if (td.is_main()) {
        main_window_event(what);
    } else if (what == SDL_WINDOWEVENT_CLOSE) {
        td.closed = true;
        hide_window(td);
    }
}

/// SIGINT or SIGTERM. The event stays pending, so that no box or question on the way out waits for an answer.
[[noreturn]] void quit_at_once(SDL_Event event) {
    SDL_PushEvent(&event);
    quit();
}

void handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: return queue_keys(keyboard.press(event.key.keysym));
    case SDL_KEYUP: return keyboard.release();
    case SDL_TEXTINPUT: return queue_keys(keyboard.type(event.text.text));
    case SDL_QUIT: quit_at_once(event);
    case SDL_WINDOWEVENT:
        if (term_data* td = target_of(event)) window_event(*td, event.window.event);
    }
}

/// True when something has happened to a window.
bool handle_one_batch() {
    SDL_PumpEvents();
    bool windows_changed = false;
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        handle(event);
        windows_changed |= event.type == SDL_WINDOWEVENT;
    }
    return windows_changed;
}

} // namespace

void handle_events() {
    snap_when_still();

    // Repainting reads from the connection, and a key read that way would not end the next wait. So look again.
    while (handle_one_batch()) {
    }
}

int event_descriptor() {
    static const int descriptor = connection_of(main_window().pane->handle());
    return descriptor;
}

/// Not SDL_WaitEvent: that wakes itself with a message to a window, which is fatal if we close the window first.
void sleep_until_event() {
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;

    const bool must_look_again = event_descriptor() < 0 || snap_is_pending();
    wait_readable(-1, event_descriptor(), must_look_again ? SHORT_SLEEP_US : LONG_SLEEP_US);
}
