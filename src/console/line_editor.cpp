/*
 * Edits one line of text on the terminal and keeps what was entered for recall. askfor_aux()
 * builds a LineEditor for each edit; its run() shows the default, then repeats handle(), draw()
 * and read_key() until a key ends the edit. The text is in an EditLine, while LineEditor knows the
 * place and width of the field. Two History rings, one for chat and one for other text, outlive
 * the edits. The cursor must stand where the field is to start, since the editor takes its place
 * from there.
 */
#include "console/line_editor.h"

#include "console/chat_channel.h"
#include "console/edit_line.h"
#include "console/inkey.h"
#include "console/print.h"
#include "core/numbers.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "model/map.h"
#include "net/held_requests.h"
#include "term/saved_screens.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

constexpr int SHORTEST_FIELD_WITH_HISTORY = 20;

/// The lines that were entered last. The slot at `hist_end` holds the line that is being edited.
struct History {
    static constexpr int SLOTS = 30;

    // Until the ring has wrapped, the slots after hist_end are unused: with 3 lines added, slots 0
    // to 3 are in use, the last for the current edit.
    int slots_in_use() const { return hist_looped ? SLOTS : hist_end + 1; }
    int newer(int slot) const { return step_around(slot, +1, slots_in_use()); }
    int older(int slot) const { return step_around(slot, -1, slots_in_use()); }

    void add(std::string_view line) {
        lines[hist_end] = line;
        hist_end = (hist_end + 1) % SLOTS;
        // After the 30th line hist_end is back at 0, so the next edit takes the slot of the oldest
        // line.
        if (hist_end == 0) hist_looped = true;
    }

    std::array<std::string, SLOTS> lines;
    int hist_end = 0;
    bool hist_looped = false;
};

History message_history;
History message_history_chat;

History* history_for(int len, AskforMode mode) {
    // A field of 19 characters has no history, one of 20 has. Null makes run() and handle() leave
    // out recall.
    if (mode == ASKFOR_PRIVATE || len < SHORTEST_FIELD_WITH_HISTORY) return nullptr;
    return mode == ASKFOR_CHAT ? &message_history_chat : &message_history;
}

std::optional<ChatChannel> channel_chosen_by(int key) {
    switch (key) {
    case '\t': return ChatChannel(step_around(chat_mode, +1, CHAT_MODE_COUNT));
    case ctrl('U'): return ChatChannel(step_around(chat_mode, -1, CHAT_MODE_COUNT));
    case ctrl('R'): return CHAT_MODE_NORMAL;
    case ctrl('T'): return CHAT_MODE_PARTY;
    case ctrl('F'): return CHAT_MODE_FLOOR;
    case ctrl('G'): return CHAT_MODE_GUILD;
    default: return std::nullopt;
    }
}

class LineEditor {
public:
    LineEditor(int len, AskforMode mode) : len(len), mode(mode), line(len), history(history_for(len, mode)) {
        // A cursor at LAST_COLUMN or beyond would leave the field no width.
        if (field.x >= LAST_COLUMN) field.x = 0;
        width = std::min(len, LAST_COLUMN - field.x);
    }

    /// Enter accepts the default only as the first key; any other key starts from an empty line.
    std::optional<std::string> run(const std::string& default_text) {
        show_default(default_text);
        if (history) {
            history_slot = history->hist_end;
            // Recall that returns to this slot brings back the default, not what was typed
            // meanwhile. ESC leaves hist_end where it is, so the next edit overwrites the slot.
            history->lines[history_slot] = default_text;
        }

        int key = read_key();
        // The line is still empty here, so the default has to go in before handle() ends the edit
        // on the same key.
        if (is_enter(key)) line.assign(default_text);
        while (handle(key)) {
            draw();
            key = read_key();
        }
        draw();

        if (key == ESCAPE) return std::nullopt;
        if (history) history->add(line.text());
        return line.text();
    }

private:
    /// False when the key ends the edit.
    bool handle(int key) {
        if (is_enter(key)) return false;
        if (is_leave_key(key)) {
            line.assign("");
            return false;
        }
        if (letter_all && line.text().empty() && (to_lower(key) == 'a' || key == ' ')) {
            line.assign("a");
            return false;
        }

        if (history && (key == ctrl('N') || key == ctrl('P'))) {
            history_slot = key == ctrl('N') ? history->newer(history_slot) : history->older(history_slot);
            line.assign(history->lines[history_slot]);
        } else if (const auto channel = channel_chosen_by(key); channel && mode == ASKFOR_CHAT) {
            switch_channel(*channel);
        } else {
            line.edit(key);
        }
        return true;
    }

    void switch_channel(ChatChannel channel) {
        chat_mode = channel;
        Term_erase(0, field.y);
        put_str(channel_label(), field.y, 0);
        // The field starts where the new label ends, so its place and width are both set anew;
        // run() then draws the text there.
        field = Term_locate();
        width = LAST_COLUMN - 1 - field.x;
    }

    /// A long line shows its end, unless the cursor lies before that.
    int first_visible() const { return std::clamp(static_cast<int>(line.text().size()) - width, 0, line.cursor()); }

    int read_key() const {
        // With width 40 and 50 characters, a cursor at 50 makes 10 the first visible character and
        // stands 40 columns into the field; a cursor at 4 makes it 4 and stands at the field's
        // start.
        Term_gotoxy(field.x + line.cursor() - first_visible(), field.y);
        return inkey();
    }

    void show_default(std::string_view text) const {
        Term_erase(field.x, field.y, len);
        if (mode != ASKFOR_PRIVATE) {
            c_prt_last(TERM_YELLOW, text, field.y, field.x, width);
        } else if (!text.empty()) {
            c_put_str(TERM_YELLOW, "(default)", field.y, field.x);
        }
    }

    void draw() const {
        const std::string& text = line.text();
        Term_erase(field.x, field.y, width);
        if (mode == ASKFOR_PRIVATE) {
            c_prt_n(TERM_WHITE, std::string(text.size(), 'x'), field.y, field.x, width);
        } else if (std::ssize(text) < width) {
            prt(text, field.y, field.x);
        } else {
            c_prt_n(TERM_WHITE, skip(text, first_visible()), field.y, field.x, width);
        }
    }

    int len;
    AskforMode mode;
    // Taken and reset as the editor is built, so that it can't affect a later edit.
    bool letter_all = std::exchange(inkey_letter_all, false);
    Position field = Term_locate();
    int width = 0;
    EditLine line;
    History* history;
    int history_slot = 0;
};

} // namespace

bool askfor_aux(std::string& text, int len, AskforMode mode) {
    const int field_length = std::max(len, 1);
    // Only normal macros type text: a key that walks, such as an arrow, adds no digit to a name or a password.
    const ScopedValue typing(inkey_msg, true);
    return holding_back_requests(topline_icky, [&] {
        const auto edited = LineEditor(field_length, mode).run(cut(text, field_length));
        // After ESC the text is empty even if it held a default, so a caller that needs the old
        // value must keep a copy.
        text = edited && mode == ASKFOR_CHAT ? addressed_to_channel(*edited) : edited.value_or("");
        return edited.has_value();
    });
}

std::optional<std::string> ask_at(int row, int col, int len, std::string_view initial, AskforMode mode) {
    move_cursor(row, col);
    std::string text(initial);
    if (!askfor_aux(text, len, mode)) return std::nullopt;
    return text;
}
