/*
 * Does through Xlib what is asked of a window beyond SDL. Each function goes through native(), and
 * where the window is not an X11 one there is no bell or restacking, the connection is -1 and
 * showing falls back on plain SDL.
 */
#include "desktop/x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace {

struct NativeWindow {
    Display* display;
    Window id;
};

std::optional<NativeWindow> native(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the caller and fails the query without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return NativeWindow{info.info.x11.display, info.info.x11.window};
}

} // namespace

int connection_of(SDL_Window* window) {
    const auto x = native(window);
    return x ? ConnectionNumber(x->display) : -1;
}

void ring_bell(SDL_Window* window) {
    const auto x = native(window);
    if (!x) return;
    XBell(x->display, 0);
    // Xlib only queues the bell; flushing sends it now.
    XFlush(x->display);
}

void place_behind(SDL_Window* window, SDL_Window* front) {
    const auto x = native(window), sibling = native(front);
    if (!x || !sibling) return;
    XWindowChanges order{.sibling = sibling->id, .stack_mode = Below};
    // Under a window manager that wraps windows in frames the two are not siblings, and this call
    // then passes the request to the manager.
    XReconfigureWMWindow(x->display, x->id, DefaultScreen(x->display), CWSibling | CWStackMode, &order);
}

void show_without_focus(SDL_Window* window) {
    if (const auto x = native(window)) {
        // To a window manager, time 0 says that no action of the user has asked for this window.
        const long never = 0;
        // Set before the window is shown, as the manager looks at it then. Format 32 takes an
        // array of long, even where long has 64 bits.
        XChangeProperty(x->display, x->id, XInternAtom(x->display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&never), 1);
    }
    SDL_ShowWindow(window);
}
