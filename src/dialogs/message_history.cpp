/*
 * Shows recalled messages on a full screen, the newest at the bottom, and lets the player scroll,
 * search, highlight and save them. The browser copies the messages once when it is made; each turn
 * of run draws that copy from position and offset, then obeys one key. Keys mostly work by
 * changing those two or the highlight, and one that returns false rings the bell.
 */
#include "dialogs/message_history.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/menu_screen.h"
#include "console/print.h"
#include "core/colours.h"
#include "core/format.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "dialogs/text_fields.h"
#include "files/message_log.h"
#include "model/character.h"
#include "model/map.h"
#include "model/messages.h"
#include "term/term.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int FIELD_LENGTH = 80;
constexpr int SCROLL_COLUMNS = 40;
constexpr int LAST_COUNT_COLUMN = 72;

// On a screen of 24 rows this gives 22, and draw fills rows 23 up to 2, clear of the heading in
// row 0.
int page_size() { return screen_hgt - 2; }

class HistoryBrowser {
public:
    explicit HistoryBrowser(MessageSelection selection) : selection(selection), lines(recall_messages(selection)) {}

    void run() {
        const MenuScreen screen;
        for (;;) {
            draw();
            const int key = inkey();
            if (is_leave_key(key)) return;
            // The shared keys come first, so obey never sees a key that they have dealt with.
            if (!screenshot_or_chat_key(key) && !obey(key)) bell();
        }
    }

private:
    int count() const { return static_cast<int>(lines.size()); }

    void draw() const {
        Term_clear();
        int rows = 0;
        for (int line = position; line < count() && rows < page_size(); rows++) {
            // In the full view a run of equal messages takes one row with a repeat mark, and the
            // loop then skips the whole run. The chat view gives each line its own row.
            const int copies = selection == ALL_MESSAGES ? count_copies(lines, line) : 1;
            draw_line(lines[line].text, copies, screen_hgt - 1 - rows);
            line += copies;
        }
        const int last_shown = std::max(position + rows - 1, position); // an empty history has no line -1
        prt(format("Message Recall (%d-%d of %d), Offset %d", position, last_shown, count(), offset), 0, 0);
        prt("[Press 'p' for older, 'n' for newer, 'f' for filedump, ..., or ESCAPE]", status_row(), 0);
    }

    /// The offset and the place of the repeat mark count cells, which the colour escapes do not fill.
    void draw_line(std::string_view text, int copies, int row) const {
        const std::string shown = shown_from(text, offset);
        const uint8_t attr = !highlight.empty() && contains(shown, highlight) ? TERM_YELLOW : TERM_WHITE;
        c_put_str(attr, shown, row, 0);
        // The mark stands right behind a short text. Behind a long one it stays at column 72 and
        // covers what is there.
        c_put_str(attr, repeat_mark(copies), row, std::min<int>(shown_length(shown), LAST_COUNT_COLUMN));
    }

    /// False for a key that achieved nothing.
    bool obey(int key) {
        switch (key) {
        case '8':
        case 'k':
        case KEY_BACKSPACE: return go_older(1);
        case '2':
        case 'j':
        case '\r':
        case '\n': return go_to(position - 1);
        case '+': return go_older(10);
        case '-': return go_to(position - 10);
        // Pages back only in the chat view; in the full view the key counts as unknown.
        case ctrl('O'): return selection == CHAT_LINES && go_older(page_size());
        case 'p':
        case 'b':
        case ctrl('P'):
        case ctrl('U'): return go_older(page_size());
        case 'n':
        case ' ':
        case ctrl('N'): return go_to(position - page_size());
        // Puts the oldest line at the top of a full page: 100 lines and a page of 22 give position
        // 78. A shorter history gives a negative number, which go_to raises to 0.
        case 'g': return go_to(count() - page_size());
        case 'G': return go_to(0);
        case '4':
        case '<':
        case 'h': offset = std::max(offset - SCROLL_COLUMNS, 0); return true;
        case '6':
        case '>':
        case 'l': offset += SCROLL_COLUMNS; return true;
        case '=': highlight = ask("Show: ", highlight).value_or(""); return true;
        case '/': return find();
        case '#': return go_to(ask_line_number(count(), FIELD_LENGTH).value_or(position));
        case 'f':
        case 'F': return save();
        default: return false;
        }
    }

    // Moves to the nearest line that exists and tells whether the position changed. The lower
    // bound has to come last: an empty history first yields -1, which then becomes 0.
    bool go_to(int line) {
        line = std::max(std::min(line, count() - 1), 0);
        return std::exchange(position, line) != line;
    }

    // Refuses a step past the oldest line instead of shortening it. From position 15 of 30 lines,
    // a page of 22 would reach 37, so the view stays where it is.
    bool go_older(int distance) { return position + distance < count() && go_to(position + distance); }

    static std::optional<std::string> ask(std::string_view prompt, std::string_view initial = "") {
        return ask_on_row(status_row(), prompt, FIELD_LENGTH, initial);
    }

    bool find() {
        const auto wanted = ask("Find: ");
        if (!wanted) return true;
        // Starts one line older than the bottom row, so repeating a search goes on to the next
        // match.
        for (int line = position + 1; line < count(); line++) {
            if (!contains(lines[line].text, *wanted)) continue;
            // Marks the found line by its own text rather than the words looked for, so other
            // lines that contain that text light up too.
            highlight = cut(lines[line].text, FIELD_LENGTH);
            return go_to(line);
        }
        return false;
    }

    bool save() const {
        const auto name = ask_file_name("Filename: ", cname + (selection == CHAT_LINES ? "-chat.txt" : "-msg.txt"));
        // The browser's copy is not handed over; only the selection and the ring's full size as
        // the limit are.
        if (name) dump_messages(*name, MSG_RING_SLOTS, selection);
        return name.has_value();
    }

    MessageSelection selection;
    std::vector<RecalledMessage> lines; // a copy, since the ring is overwritten while the browser is open
    int position = 0;                   // the line on the bottom row; 0 is the newest
    int offset = 0;                     // how far the view is scrolled to the right
    std::string highlight;
};

} // namespace

void do_cmd_messages() { HistoryBrowser(ALL_MESSAGES).run(); }
void do_cmd_messages_chatonly() { HistoryBrowser(CHAT_LINES).run(); }
