/*
 * Lets the player search the monsters or the artifacts and read or paste an entry's pages. One
 * template serves both, with a table of texts and functions for what differs. Every key in the
 * list leads to a fresh search and redraw, so the page and the selected line are judged against
 * the current matches. Keys go to the chat first, then to navigation, and what is left edits the
 * search text.
 */
#include "screens/lore_browser.h"

#include "console/chat_channel.h"
#include "console/inkey.h"
#include "console/print.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "lore/artifact_pages.h"
#include "lore/lists.h"
#include "lore/monster_pages.h"
#include "lore/page.h"
#include "lore/search.h"
#include "term/saved_screens.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int SEARCH_ROW = 2;
constexpr int FIRST_ENTRY_ROW = 5;
constexpr int HINT_ROW = 23;
constexpr int ADVICE_COLUMN = 2;
constexpr int ENTRY_COLUMN = 5;
// Entries fill rows 5 to 21, which leaves row 22 empty above the hint.
constexpr int ENTRIES_PER_PAGE = 17;
constexpr size_t MAX_NAME_SEARCH = 20;
// Room for '!', a monster symbol and a colour symbol.
constexpr size_t MAX_SYMBOL_SEARCH = 3;

/// All that differs between the two browsers.
template <class Entry>
struct Subject {
    std::string_view title;
    std::string_view prompt;
    std::string_view advice;
    bool has_symbols;
    // Gives pointers to entries that the browser does not own, so the entries must outlive the
    // list.
    std::vector<const Entry*> (*find)(std::string_view text);
    void (*draw_entry)(const Entry& entry, int row, bool selected);
    PasteLines (*lore_page)(const Entry& entry);
    PasteLines (*stats_page)(const Entry& entry);
};

void draw_monster(const MonsterEntry& monster, int row, bool selected) {
    // The symbol appears in its own colour, and the colour code after it must bring back the
    // colour of the line: 'y' goes with the yellow of a selected line and 'u' with umber.
    c_put_str(selected ? TERM_YELLOW : TERM_UMBER,
              format("(%4d, L%-3d, \377%c%c\377%c)  %s", monster.code, monster.level, monster.colour_letter,
                     monster.symbol, selected ? 'y' : 'u', monster.name),
              row, ENTRY_COLUMN);
}

void draw_artifact(const ArtifactEntry& artifact, int row, bool selected) {
    c_put_str(selected ? TERM_L_UMBER : TERM_UMBER, artifact.name, row, ENTRY_COLUMN);
}

constexpr Subject<MonsterEntry> MONSTERS{
    .title = "*** Monster Lore ***",
    .prompt = "Enter (partial) monster name to refine the search:",
    .advice = "Or press '!' followed by a monster symbol and a colour symbol or 'm' or 'M'.",
    .has_symbols = true,
    .find = find_monsters,
    .draw_entry = draw_monster,
    .lore_page = monster_lore_aux,
    .stats_page = monster_stats_aux};

constexpr Subject<ArtifactEntry> ARTIFACTS{.title = "*** Artifact Lore ***",
                                           .prompt = "Enter (partial) artifact name to refine the search:",
                                           .advice = "Press ENTER to display lore about the selected artifact.",
                                           .has_symbols = false,
                                           .find = find_artifacts,
                                           .draw_entry = draw_artifact,
                                           .lore_page = artifact_lore_aux,
                                           .stats_page = artifact_stats_aux};

int read_typed_key() {
    hide_cursor();
    const ScopedValue typing(inkey_msg, true);
    return inkey();
}

// Both calls may act on the key as well as recognise it; the second is not made if the first has
// taken the key.
bool chat_or_inscription_key(int key) { return chat_key(key) || inscription_key(key); }

void send_to_chat(const PasteLines& lines, size_t first = 0) {
    for (size_t i = first; i < lines.size(); i++) {
        std::string_view line = lines[i];
        // One trailing space at most is cut from the line before it is sent.
        if (suffix(line, " ")) line.remove_suffix(1);
        Send_paste_msg(line);
    }
}

// The browser for one kind of entry. It refers to its subject without copying it, so the subject
// has to last as long as the browser, as the two constants above do.
template <class Entry>
class Browser {
public:
    explicit Browser(const Subject<Entry>& subject) : subject(subject) {}

    void run() {
        const SavedScreen saved;
        for (;;) {
            draw_list();
            const int key = read_typed_key();
            if (key == ESCAPE) return;

            // With no matches there is no entry to open, so Enter falls through to the other
            // handlers.
            if (is_enter(key) && entries_on_page() > 0) {
                read_about(entry_on_line(selected_line));
            } else if (!chat_or_inscription_key(key) && !navigation_key(key)) {
                edit_search(key);
            }
        }
    }

private:
    // With 40 matches, page 2 starts at entry 34 and 6 are left. It can be zero or less when
    // nothing matches, which is why entries_on_page clamps it.
    int entries_from_page_on() const { return std::ssize(found) - page * ENTRIES_PER_PAGE; }
    int entries_on_page() const { return std::clamp(entries_from_page_on(), 0, ENTRIES_PER_PAGE); }
    // The line must be below entries_on_page(), as nothing is checked here.
    const Entry& entry_on_line(int line) const { return *found[page * ENTRIES_PER_PAGE + line]; }

    void draw_title() const { c_put_str(TERM_L_UMBER, subject.title, 0, ENTRY_COLUMN); }

    void draw_list() {
        found = subject.find(search);
        // The selection moves up when the list gets shorter. For an empty list the inner value is
        // -1 and the outer max makes it 0.
        selected_line = std::max(std::min(selected_line, entries_on_page() - 1), 0);

        clear_from(0);
        draw_title();
        put_str(subject.prompt, SEARCH_ROW, ADVICE_COLUMN);
        c_put_str(TERM_L_GREEN, search, SEARCH_ROW, ADVICE_COLUMN + subject.prompt.size() + 1);
        put_str(subject.advice, SEARCH_ROW + 1, ADVICE_COLUMN);
        for (int line = 0; line < entries_on_page(); line++) {
            subject.draw_entry(entry_on_line(line), FIRST_ENTRY_ROW + line, line == selected_line);
        }
        put_str("Press ESC to exit, ENTER for lore/stats, Up/Down/PgUp/PgDn/Home to navigate", HINT_ROW, ADVICE_COLUMN);
    }

    /// The arrows and page keys arrive as digits, so they cannot navigate while a number is being typed.
    bool navigation_key(int key) {
        if (is_number_search(search)) return false;

        // Counts an empty list as one line, so that stepping around has something to wrap on.
        const int lines = std::max(entries_on_page(), 1);
        switch (key) {
        case '8': selected_line = step_around(selected_line, -1, lines); break;
        case '2': selected_line = step_around(selected_line, +1, lines); break;
        case '9': page = std::max(page - 1, 0); break;
        case '3':
            // With 40 matches, page 1 still has 23 from its start and may go on; page 2 has 6 and
            // stays.
            if (entries_from_page_on() > ENTRIES_PER_PAGE) page++;
            break;
        case '7': page = 0; break;
        default: return false;
        }
        return true;
    }

    void edit_search(int key) {
        // Judged by the text before this key. In a symbol search the letters keep their case,
        // since 'm' and 'M' differ there; otherwise they are made upper case.
        const bool by_symbol = subject.has_symbols && is_symbol_search(search);
        if (key == KEY_BACKSPACE || key == KEY_DELETE) {
            if (search.empty()) return;
            search.pop_back();
        } else {
            if (!is_printable(key) || (key == ' ' && search.empty())) return;
            if (search.size() >= (by_symbol ? MAX_SYMBOL_SEARCH : MAX_NAME_SEARCH)) return;
            search += by_symbol ? key : to_upper(key);
        }
        // The old page may not exist among the new matches. Keys that changed nothing have
        // returned before this.
        page = 0;
    }

    PasteLines draw_page(const Entry& entry) const {
        // Clears from row 4 down, so the title and the search text stay above the page.
        clear_from(FIRST_ENTRY_ROW - 1);
        PasteLines lines = showing_stats ? subject.stats_page(entry) : subject.lore_page(entry);
        put_str(format("-- press ESC/Backspace to exit, SPACE for %s, c/C to chat-paste --",
                       showing_stats ? "lore" : "stats"),
                HINT_ROW, ENTRY_COLUMN);
        return lines;
    }

    void read_about(const Entry& entry) {
        PasteLines lines = draw_page(entry);
        for (;;) {
            switch (const int key = read_typed_key()) {
            // ESC also clears the search, while Backspace goes back to the same matches; neither
            // leaves the browser.
            case ESCAPE: search.clear(); return;
            case KEY_BACKSPACE: return;
            case ' ':
                // Kept in the browser, so the next entry opens on the same kind of page.
                showing_stats = !showing_stats;
                lines = draw_page(entry);
                break;
            case 'c': send_to_chat(lines); break;
            case 'C':
                // These calls draw their pages as well as give the lines, so the page that was
                // showing has to be drawn again afterwards. The stats go out without their first
                // line.
                send_to_chat(subject.lore_page(entry));
                send_to_chat(subject.stats_page(entry), 1);
                draw_page(entry);
                break;
            default:
                // The chat or the inscription may have written over the title's row.
                if (chat_or_inscription_key(key)) draw_title();
            }
        }
    }

    const Subject<Entry>& subject;
    std::string search;
    std::vector<const Entry*> found;
    int page = 0;
    int selected_line = 0;
    bool showing_stats = false;
};

} // namespace

void monster_lore() { Browser(MONSTERS).run(); }

void artifact_lore() { Browser(ARTIFACTS).run(); }
