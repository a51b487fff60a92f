/*
 * Draws text, filled areas and the cursor into a window's picture in memory and shows only what
 * has changed. Drawing goes through claim, which clips the area and notes it in `changed`; present
 * sends the noted areas to the window and empties the list. The picture is the window's own
 * surface if its pixel format suits, or else a draft that present copies across. renew_picture has
 * to run before drawing and again after a change of size, which makes SDL's old surface invalid.
 */
#include "desktop/pane.h"

#include <algorithm>
#include <cstring>

namespace {

// Drawing writes Pixel values straight into memory, so the picture must have the same 0xRRGGBB
// layout.
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_RGB888;

/// Some larger numbers mean "anywhere" or "centred" to SDL.
int coordinate(int wanted) { return std::clamp(wanted, -32000, 32000); }

// Adjoining counts as touching: a row at y = 0 of height 13 touches one at y = 13. Columns are
// ignored, so a merged rectangle may cover unchanged pixels, which only means copying more.
bool rows_touch(const SDL_Rect& a, const SDL_Rect& b) { return a.y <= b.y + b.h && b.y <= a.y + a.h; }

/// A place in a picture whose rows lie `pitch` pixels apart.
template <class P>
struct Spot {
    P* pixel;
    int pitch;

    Spot right(int n) const { return {pixel + n, pitch}; }
};

// The inner loop of all drawing. A fixed width lets the compiler use vector instructions.
template <int WID>
void stamp_strip(Spot<Pixel> out, Spot<const Pixel> mask, int hgt, Pixel colour) {
    for (; hgt > 0; hgt--, out.pixel += out.pitch, mask.pixel += mask.pitch) {
        Pixel row[WID];
        // Ink takes the colour and paper becomes 0, the background, so new text replaces whatever
        // was in the cell.
        for (int x = 0; x < WID; x++) row[x] = colour & mask.pixel[x];
        std::memcpy(out.pixel, row, sizeof row);
    }
}

void stamp(Spot<Pixel> out, Spot<const Pixel> mask, Size size, Pixel colour) {
    constexpr int WIDE = 4;
    int x = 0;
    // A cell 10 wide is drawn as two strips of 4 and then two of 1.
    for (; x + WIDE <= size.wid; x += WIDE) stamp_strip<WIDE>(out.right(x), mask.right(x), size.hgt, colour);
    for (; x < size.wid; x++) stamp_strip<1>(out.right(x), mask.right(x), size.hgt, colour);
}

} // namespace

// The window starts hidden whatever `flags` holds, and the caller has to show it. Null when SDL
// cannot create it.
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
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID == id;
    case SDL_TEXTINPUT: return event.text.windowID == id;
    case SDL_MOUSEBUTTONUP: return event.button.windowID == id;
    case SDL_WINDOWEVENT: return event.window.windowID == id;
    default: return false;
    }
}

Position Pane::position() const {
    Position inner, frame{0, 0};
    SDL_GetWindowPosition(handle(), &inner.x, &inner.y);
    // SDL gives the top border before the left, hence y before x. With a left border of 5 and a
    // top one of 30, an inner corner at (105, 130) becomes (100, 100).
    SDL_GetWindowBordersSize(handle(), &frame.y, &frame.x, nullptr, nullptr);
    return {inner.x - frame.x, inner.y - frame.y};
}

void Pane::resize(Size size, Size smallest, Size largest) {
    // The limits come first because SDL keeps a requested size within those in force.
    SDL_SetWindowMinimumSize(handle(), smallest.wid, smallest.hgt);
    SDL_SetWindowMaximumSize(handle(), largest.wid, largest.hgt);
    SDL_SetWindowSize(handle(), size.wid, size.hgt);
}

void Pane::renew_picture() {
    // The noted areas and the cursor belong to the old picture and mean nothing in the new one.
    changed.clear();
    cursor = {};
    draft.reset();
    // This surface belongs to the window and must not be freed here; only the draft is ours.
    picture = surface = SDL_GetWindowSurface(handle());
    if (surface && surface->format->format != PIXEL_FORMAT) {
        draft.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, PIXEL_FORMAT));
        picture = draft.get();
    }
    if (picture) fill(picture->clip_rect, BACKGROUND);
}

// Clips `area` in place, so callers must draw with the changed value. False means that there is no
// picture or that nothing of the area lies within it.
bool Pane::claim(SDL_Rect& area) {
    if (!picture || !SDL_IntersectRect(&area, &picture->clip_rect, &area)) return false;
    // Drawing over the cursor damages its frame, so it is forgotten and the next draw_cursor draws
    // it anew.
    if (SDL_HasIntersection(&area, &cursor)) cursor = {};

    // A refresh works from the top down, so neighbouring rows become one rectangle.
    if (!changed.empty() && rows_touch(changed.back(), area)) {
        SDL_UnionRect(&changed.back(), &area, &changed.back());
    } else {
        changed.push_back(area);
    }
    return true;
}

void Pane::fill(SDL_Rect area, Pixel colour) {
    if (claim(area)) SDL_FillRect(picture, &area, colour);
}

void Pane::draw_cursor(SDL_Rect cell) {
    if (SDL_RectEquals(&cell, &cursor)) return;
    const auto [x, y, w, h] = cell;
    for (SDL_Rect edge : {SDL_Rect{x, y, w, 1}, {x, y, 1, h}, {x + w - 1, y, 1, h}, {x, y + h - 1, w, 1}}) {
        fill(edge, colour_of(TERM_YELLOW));
    }
    // Set last, since the fills above pass through claim, which would clear it. The frame of an
    // earlier cursor stays visible until its cell is redrawn.
    cursor = cell;
}

void Pane::draw_text(Position corner, const Font& font, Pixel colour, std::string_view text) {
    const Size cell = font.cell;
    SDL_Rect area{corner.x, corner.y, static_cast<int>(text.size()) * cell.wid, cell.hgt};
    if (!claim(area)) return;

    // SDL counts the pitch in bytes, Spot in pixels.
    const int pitch = picture->pitch / sizeof(Pixel);
    const Spot<Pixel> first{static_cast<Pixel*>(picture->pixels) + area.y * pitch + area.x, pitch};
    for (int i = 0, left = 0; left < area.w; i++, left += cell.wid) {
        // The last character may be cut: with cells 8 wide and 20 pixels of room, the third gets 4
        // columns.
        stamp(first.right(left), {font.glyph(text[i]), cell.wid}, {std::min(cell.wid, area.w - left), area.h}, colour);
    }
}

void Pane::present() {
    if (changed.empty()) return;
    if (draft) {
        // SDL_LowerBlit does no clipping of its own; claim has already kept each area inside the
        // picture, and the draft is as large as the surface.
        for (SDL_Rect area : changed) SDL_LowerBlit(picture, &area, surface, &area);
    }
    SDL_UpdateWindowSurfaceRects(handle(), changed.data(), static_cast<int>(changed.size()));
    changed.clear();
}

void Pane::present_all() {
    // The whole picture replaces the list, so an uncovered window is restored without drawing its
    // contents again.
    if (picture) changed = {picture->clip_rect};
    present();
}
