// One window on the desktop and its pixels. Drawing is clipped to the window, and shows at the next present().
#pragma once

#include "desktop/font.h"
#include "desktop/palette.h"
#include "term/term.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Pane {
public:
    /// Starts out hidden; null when the desktop refuses.
    static std::unique_ptr<Pane> create(const std::string& title, Position position, Size size, Uint32 flags);
    explicit Pane(SDL_Window* window) : window(window, SDL_DestroyWindow) {}

    SDL_Window* handle() const { return window.get(); }
    Size size() const;

    /// Whether a key, its text, a mouse button or a window event happened to this window.
    bool is_target_of(const SDL_Event& event) const;

    /// Of the frame's corner, which is what a new window is placed by.
    Position position() const;

    void resize(Size size, Size smallest, Size largest);

    /// Starts a blank picture of the window's size; due whenever that has changed.
    void renew_picture();

    void fill(SDL_Rect area, Pixel colour);

    /// Costs nothing while that frame is still there: every refresh asks for it, even an idle one.
    void draw_cursor(SDL_Rect cell);

    void draw_text(Position corner, const Font& font, Pixel colour, std::string_view text);

    /// Shows what has been drawn since the last call, if anything.
    void present();

    /// The desktop has lost what the window showed.
    void present_all();

private:
    /// Cuts `area` to the picture and notes it as changed; false when nothing is left of it.
    bool claim(SDL_Rect& area);

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    SDL_Surface* surface = nullptr; // belongs to the window

    // We draw straight on the surface, unless the display's pixels are of another kind than ours.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> draft{nullptr, SDL_FreeSurface};
    SDL_Surface* picture = nullptr;

    std::vector<SDL_Rect> changed;
    SDL_Rect cursor{}; // empty once something has been drawn over it
};
