#include "desktop/pane.h"

#include <algorithm>

namespace {

constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_RGB888;

// Some larger numbers mean "anywhere" or "centred" to SDL.
int coordinate(int wanted) { return std::clamp(wanted, -32000, 32000); }

bool rows_touch(const SDL_Rect& a, const SDL_Rect& b) { return a.y <= b.y + b.h && b.y <= a.y + a.h; }

// The inner loop of all drawing. Groups of a fixed length let the compiler use vector instructions.
void stamp_row(Pixel* __restrict out, const Pixel* __restrict mask, int wid, Pixel colour) {
    constexpr int GROUP = 8;
    int x = 0;
    for (; x + GROUP <= wid; x += GROUP)
        for (int i = 0; i < GROUP; i++) out[x + i] = colour & mask[x + i];
    for (; x < wid; x++) out[x] = colour & mask[x];
}

} // namespace

std::unique_ptr<Pane> Pane::create(const std::string& title, Position position, Size size, Uint32 flags) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), coordinate(position.x), coordinate(position.y), size.wid,
                                          size.hgt, flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    return window ? std::make_unique<Pane>(window) : nullptr;
}

Size Pane::size() const {
    Size size;
    SDL_GetWindowSize(handle(), &size.wid, &size.hgt);
    return size;
}

bool Pane::is_target_of(const SDL_Event& event) const {
    const Uint32 id = SDL_GetWindowID(handle());
    switch (event.type) {
    case SDL_KEYDOWN: return event.key.windowID == id;
    case SDL_MOUSEBUTTONUP: return event.button.windowID == id;
    case SDL_WINDOWEVENT: return event.window.windowID == id;
    default: return false;
    }
}

Position Pane::position() const {
    Position inner, frame{0, 0};
    SDL_GetWindowPosition(handle(), &inner.x, &inner.y);
    SDL_GetWindowBordersSize(handle(), &frame.y, &frame.x, nullptr, nullptr);
    return {inner.x - frame.x, inner.y - frame.y};
}

void Pane::resize(Size size, Size smallest, Size largest) {
    SDL_SetWindowMinimumSize(handle(), smallest.wid, smallest.hgt);
    SDL_SetWindowMaximumSize(handle(), largest.wid, largest.hgt);
    SDL_SetWindowSize(handle(), size.wid, size.hgt);
}

void Pane::renew_picture() {
    changed.clear();
    cursor = {};
    draft.reset();
    picture = surface = SDL_GetWindowSurface(handle());
    if (surface && surface->format->format != PIXEL_FORMAT) {
        draft.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, PIXEL_FORMAT));
        picture = draft.get();
    }
    if (picture) fill(picture->clip_rect, BACKGROUND);
}

bool Pane::claim(SDL_Rect& area) {
    if (!picture || !SDL_IntersectRect(&area, &picture->clip_rect, &area)) return false;
    if (SDL_HasIntersection(&area, &cursor)) cursor = {};

    // A refresh works from the top down, so neighbouring rows become one rectangle.
    if (!changed.empty() && rows_touch(changed.back(), area))
        SDL_UnionRect(&changed.back(), &area, &changed.back());
    else
        changed.push_back(area);
    return true;
}

void Pane::fill(SDL_Rect area, Pixel colour) {
    if (claim(area)) SDL_FillRect(picture, &area, colour);
}

void Pane::draw_cursor(SDL_Rect cell) {
    if (SDL_RectEquals(&cell, &cursor)) return;
    auto [x, y, w, h] = cell;
    for (SDL_Rect edge : {SDL_Rect{x, y, w, 1}, {x, y, 1, h}, {x + w - 1, y, 1, h}, {x, y + h - 1, w, 1}})
        fill(edge, colour_of(TERM_YELLOW));
    cursor = cell;
}

void Pane::draw_text(Position corner, const Font& font, Pixel colour, std::string_view text) {
    const Size cell = font.cell;
    SDL_Rect area{corner.x, corner.y, static_cast<int>(text.size()) * cell.wid, cell.hgt};
    if (!claim(area)) return;

    const int pitch = picture->pitch / sizeof(Pixel);
    Pixel* first = static_cast<Pixel*>(picture->pixels) + area.y * pitch + area.x;
    for (int i = 0, left = 0; left < area.w; i++, left += cell.wid) {
        const Pixel* glyph = font.glyph(text[i]);
        int wid = std::min(cell.wid, area.w - left);
        for (int y = 0; y < area.h; y++) stamp_row(first + y * pitch + left, glyph + y * cell.wid, wid, colour);
    }
}

void Pane::present() {
    if (changed.empty()) return;
    if (draft)
        for (SDL_Rect area : changed) SDL_LowerBlit(picture, &area, surface, &area);
    SDL_UpdateWindowSurfaceRects(handle(), changed.data(), static_cast<int>(changed.size()));
    changed.clear();
}

void Pane::present_all() {
    if (picture) changed = {picture->clip_rect};
    present();
}
