#include "desktop/message_box.h"

#include "core/colours.h"
#include "core/text.h"
#include "desktop/display.h"
#include "desktop/events.h"
#include "desktop/font.h"
#include "desktop/palette.h"
#include "desktop/pane.h"
#include "desktop/term_data.h"
#include "platform/signals.h"
#include "term/term.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t BOX_COLUMNS = 74;
constexpr size_t BOX_ROWS = 20;
constexpr std::string_view BUTTON = "   OK   ";

/// Gives what it has written: the text may be the server's, and must not send commands to the player's terminal.
std::string report(std::string_view text) {
    std::string shown(text);
    std::erase_if(shown, [](unsigned char c) { return c < ' ' && c != '\n' && c != '\t'; });
    std::fprintf(stderr, "%s\n", shown.c_str());
    return shown;
}

std::vector<std::string> broken_into_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string rest : split(text, '\n')) {
        while (rest.size() > BOX_COLUMNS) {
            const size_t blank = rest.rfind(' ', BOX_COLUMNS - 1);
            lines.push_back(rest.substr(0, blank == rest.npos ? BOX_COLUMNS : blank + 1));
            rest.erase(0, lines.back().size());
        }
        lines.push_back(rest);
    }
    lines.resize(std::min(lines.size(), BOX_ROWS));
    return lines;
}

/// The lines of text and a button beneath them, with an empty row above, between and below.
class Box {
public:
    Box(const std::string& text, const Font& font) : lines(broken_into_lines(text)), font(font) {}

    Size size() const {
        size_t longest = BUTTON.size();
        for (const std::string& line : lines) longest = std::max(longest, line.size());
        return {static_cast<int>(longest + 2 * MARGIN) * font.cell.wid, button_top() + 3 * font.cell.hgt};
    }

    void draw(Pane& pane) const {
        const auto [wid, hgt] = font.cell;
        pane.renew_picture();
        for (int row = 0; row < std::ssize(lines); row++) {
            pane.draw_text({MARGIN * wid, (row + 1) * hgt}, font, colour_of(TERM_WHITE), lines[row]);
        }

        const SDL_Rect frame = button();
        pane.draw_text({frame.x, frame.y + hgt / 2}, font, colour_of(TERM_WHITE), BUTTON);
        pane.draw_cursor(frame);
        pane.present();
    }

    bool is_dismissed_by(const SDL_Event& event) const {
        if (event.type == SDL_KEYDOWN) {
            constexpr SDL_Keycode KEYS[]{SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_ESCAPE};
            return !event.key.repeat && std::ranges::count(KEYS, event.key.keysym.sym);
        }
        if (event.type == SDL_MOUSEBUTTONUP) {
            const SDL_Point pointer{event.button.x, event.button.y};
            const SDL_Rect frame = button();
            return SDL_PointInRect(&pointer, &frame);
        }
        return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
    }

private:
    static constexpr int MARGIN = 2; // columns

    int button_top() const { return static_cast<int>(lines.size() + 2) * font.cell.hgt; }

    SDL_Rect button() const {
        const int wid = static_cast<int>(BUTTON.size()) * font.cell.wid;
        return {(size().wid - wid) / 2, button_top(), wid, 2 * font.cell.hgt};
    }

    std::vector<std::string> lines;
    const Font& font;
};

std::unique_ptr<Pane> open_in_front_of(const Pane& owner, const char* caption, Size size) {
    const Position corner{owner.position().x + std::max(owner.size().wid - size.wid, 0) / 2,
                          owner.position().y + std::max(owner.size().hgt - size.hgt, 0) / 2};
    auto pane = Pane::create(caption, corner, size, 0);
    if (!pane) return nullptr;

    // The box of a minimised owner would be minimised with it.
    if (!main_window_minimised) SDL_SetWindowModalFor(pane->handle(), owner.handle());
    SDL_SetWindowResizable(pane->handle(), SDL_FALSE);
    SDL_ShowWindow(pane->handle());
    return pane;
}

bool asks_to_end(const SDL_Event& event) {
    return event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                                      main_window().pane->is_target_of(event));
}

/// Gives the events that the rest of the program has yet to see. Keys typed into its windows are not among them.
std::vector<SDL_Event> await_dismissal(const Box& box, Pane& pane) {
    std::vector<SDL_Event> postponed;
    for (;;) {
        sleep_until_event();
        SDL_Event event;
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) continue;

        if (asks_to_end(event)) {
            postponed.push_back(event);
            return postponed;
        }
        if (pane.is_target_of(event)) {
            if (box.is_dismissed_by(event)) return postponed;
            if (event.type == SDL_WINDOWEVENT) box.draw(pane);
        } else if (term_data* td = target_of(event); td && event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                td->pane->present_all();
            } else {
                postponed.push_back(event);
            }
        }
    }
}

/// The key that dismissed the box is followed by its text and its release, which must not reach the game.
void forget_what_is_left_for(Pane& pane) {
    SDL_PumpEvents();
    SDL_FilterEvents([](void* box, SDL_Event* event) { return static_cast<Pane*>(box)->is_target_of(*event) ? 0 : 1; },
                     &pane);
}

} // namespace

void show_system_box(const char* caption, std::string_view text) {
    const std::string shown = report(text);
    if (!anybody_can_see() || SDL_QuitRequested()) return;

    // SDL shows the box from a child process, and waits for that whatever signal comes. There is nothing to save yet.
    const FatalSignals fatal;
    const bool warns = caption == std::string_view("Warning");
    SDL_ShowSimpleMessageBox(warns ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR, caption, shown.c_str(), nullptr);
}

void show_box(const char* caption, std::string_view text) {
    const std::string shown = report(text);
    if (!anybody_can_see() || SDL_QuitRequested()) return;

    const term_data& owner = main_window();
    const Box box(shown, *owner.font);
    const auto pane = open_in_front_of(*owner.pane, caption, box.size());
    if (!pane) return;

    box.draw(*pane);
    std::vector<SDL_Event> postponed = await_dismissal(box, *pane);
    forget_what_is_left_for(*pane);
    for (SDL_Event& event : postponed) SDL_PushEvent(&event);

    // Without a window manager the keyboard would stay nowhere.
    if (SDL_GetKeyboardFocus() == pane->handle()) SDL_SetWindowInputFocus(owner.pane->handle());
}
