// The least that a client on SDL can do: eight windows, a hundred turns a second, and typed keys sent to the port.
#include "bench/scene.h"
#include "platform/sockets.h"

#include <SDL.h>

namespace {

constexpr int FRAME_MS = 10;

void open_window(const char* title, Area area) {
    SDL_Window* window = SDL_CreateWindow(title, area.x, area.y, area.wid, area.hgt, 0);
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0);
    SDL_UpdateWindowSurface(window);
}

} // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;

    for (int window = 1; window < WINDOW_COUNT; window++) open_window("Sub-window", window_area(window));
    open_window("Main", window_area(0));

    const Socket server = CreateClientSocket("127.0.0.1", std::atoi(argv[1]));
    if (!server) return 1;
    SetSocketNoDelay(server.fd(), 1);

    for (SDL_Event event{}; event.type != SDL_QUIT;)
        if (SDL_WaitEventTimeout(&event, FRAME_MS) && event.type == SDL_TEXTINPUT)
            DgramWrite(server.fd(), event.text.text);
}
