#include "desktop/display.h"

#include "core/text.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace {

std::string_view video_driver() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

bool driver_was_asked_for() {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && contains(lower_case(wanted), video_driver());
}

} // namespace

bool open_display() {
    // SDL's defaults suit a full-screen game, not a few windows of text.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // Plain surfaces spare every window an OpenGL context; only Wayland cannot do without.
    if (video_driver() != "wayland") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    // Without a desktop SDL silently falls back to a driver that shows nothing.
    return anybody_can_see() || driver_was_asked_for();
}

void close_display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

bool anybody_can_see() {
    constexpr std::string_view BLIND_DRIVERS[]{"", "offscreen", "dummy", "evdev"};
    return std::ranges::count(BLIND_DRIVERS, video_driver()) == 0;
}
