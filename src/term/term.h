// The virtual text terminal. Drawing changes the image of the current terminal, `Term`;
// only Term_fresh passes what has changed on to the front end's hooks.
// Operations give 0 for success and -1 for a place outside the terminal.
#pragma once

#include "core/colours.h"
#include "model/windows.h"
#include "term/screen.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

/// Requests to the front end.
enum {
    TERM_XTRA_EVENT = 1, // handle window events; wait for one when the value is 1
    TERM_XTRA_FLUSH,     // handle the pending events, since the key queue is about to be emptied
    TERM_XTRA_CLEAR,
    TERM_XTRA_CURSOR, // show or hide the display's own cursor
    TERM_XTRA_FROSH,  // a row has been refreshed
    TERM_XTRA_FRESH,  // a refresh is complete
    TERM_XTRA_NOISE,
    TERM_XTRA_SOUND,
    TERM_XTRA_BORED, // the key reader is idle
    TERM_XTRA_REACT,
    TERM_XTRA_ACTIVATE = 12,
    TERM_XTRA_DELAY, // sleep for some milliseconds
};

using key_queue = std::deque<uint8_t>;

/// The columns of a row that may differ from what is shown; none while x1 > x2.
struct DirtyRange {
    int x1;
    int x2;
};

constexpr int MAX_SAVED_SCREENS = 4;

struct term {
    void* data = nullptr; // the front end's own record

    bool active_flag = false; // the init hook has run
    bool mapped_flag = false; // the terminal is shown
    bool total_erase = false; // the next refresh clears the display first

    // What the front end needs.
    bool icky_corner = false; // the bottom right cell must never be drawn
    bool soft_cursor = false; // the cursor hook draws the cursor, and redrawing the cell erases it
    bool always_pict = false;
    bool higher_pict = false; // cells with the high bit in both bytes are pictures
    bool always_text = false; // attribute 0 is drawn as text, not wiped
    bool never_bored = false;
    bool never_frosh = false;
    bool no_total_erase_on_wipe = false;
    uint8_t attr_blank = TERM_DARK;
    char char_blank = ' ';

    key_queue keys;

    int wid = 0;
    int hgt = 0;
    int y1 = 0; // the dirty rows; none while y1 > y2
    int y2 = 0;
    std::vector<DirtyRange> dirty;

    term_win old; // what the display shows
    term_win scr; // what it should show
    std::array<term_win, MAX_SAVED_SCREENS> mem;

    void (*init_hook)(term* t) = nullptr;
    void (*nuke_hook)(term* t) = nullptr;
    int (*user_hook)(int n) = nullptr;
    int (*xtra_hook)(int request, int value) = nullptr;
    int (*curs_hook)(int x, int y) = nullptr;
    int (*wipe_hook)(int x, int y, int n) = nullptr;
    int (*pict_hook)(int x, int y, uint8_t attr, char ch) = nullptr;
    int (*text_hook)(int x, int y, uint8_t attr, std::string_view text) = nullptr;

    Cell blank() const { return {attr_blank, char_blank}; }
    void mark_dirty(int y, int x1, int x2);
    void mark_all_dirty();
};

inline term* Term = nullptr;

/// The main window first; null for a terminal that does not exist.
inline std::array<term*, TERM_COUNT> cav_term;

void term_init(term* t, int w, int h);
void term_nuke(term* t);
int Term_activate(term* t);
int Term_resize(int w, int h);

int Term_xtra(int request, int value);
int Term_user(int n);

int Term_gotoxy(int x, int y);
int Term_set_cursor(bool visible);

/// Parks the cursor past the right edge, where it is not drawn, until it is moved again.
void hide_cursor();

int Term_draw(int x, int y, uint8_t attr, char ch);
int Term_addch(uint8_t attr, char ch);
int Term_putch(int x, int y, uint8_t attr, char ch);

/// Writes at most `n` characters at the cursor, or all of them when `n` is negative.
int Term_addstr(int n, uint8_t attr, std::string_view text);

/// Like Term_addstr from a given place, and follows the MARK_COLOR escapes in the text.
int Term_putstr(int x, int y, int n, uint8_t attr, std::string_view text);

constexpr int REST_OF_ROW = 255;
int Term_erase(int x, int y, int n = REST_OF_ROW);
int Term_clear();

int Term_fresh();
int Term_redraw();
int Term_redraw_section(int x1, int y1, int x2, int y2);

struct Position {
    int x;
    int y;
};

struct Size {
    int wid;
    int hgt;

    bool operator==(const Size&) const = default;
};

std::optional<Cell> Term_what(int x, int y);
inline Position Term_locate() { return {Term->scr.cx, Term->scr.cy}; }
inline Size Term_get_size() { return {Term->wid, Term->hgt}; }
inline bool Term_get_cursor() { return Term->scr.cv; }

/// Makes another terminal the current one for a while.
class [[nodiscard]] ActiveTerm {
public:
    explicit ActiveTerm(term* t) { Term_activate(t); }
    ActiveTerm(const ActiveTerm&) = delete;
    ~ActiveTerm() { Term_activate(previous); }

private:
    term* previous = Term;
};

/// Puts the cursor back where it was, hidden if it was hidden.
class [[nodiscard]] KeptCursor {
public:
    KeptCursor() = default;
    KeptCursor(const KeptCursor&) = delete;
    ~KeptCursor() {
        if (Term_gotoxy(place.x, place.y) != 0) hide_cursor();
    }

private:
    Position place = Term_locate();
};
