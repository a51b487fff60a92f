/*
 * Shows a list of lettered entries in columns and turns keys into a choice, a move of the
 * highlight or a refusal. ListStep supplies the drawing and the key handling that the base class's
 * run works with, and every way of choosing ends in take, which alone writes to `character`.
 * Positions count entries in the list, whereas the stored value is the entry's own index in the
 * server's table.
 */
#include "session/creation_chooser.h"

#include "console/print.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "model/character.h"
#include "term/keys.h"
#include "term/term.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int LIST_WIDTH = 75;

void clear_diz() {
    for (size_t line = 0; line < std::tuple_size_v<Description>; line++) Term_erase(PANEL_COLUMN, PANEL_ROW + line);
}

void display_diz(const Description& description) {
    for (int row = PANEL_ROW; const std::string& line : description) {
        if (line.empty()) break;
        c_put_str(TERM_L_UMBER, line, row++, PANEL_COLUMN);
    }
}

// Holds a reference to the list, which must therefore outlive the step. The highlight is either
// NOWHERE, when nothing is allowed, or the position of an allowed entry.
class ListStep : public CreationStep {
public:
    explicit ListStep(const ChoiceList& list) : list(list), size(list.entries.size()) {
        for (int position = 0; position < size; position++) {
            if (list.entries[position].allowed) allowed.push_back(position);
        }
        if (!allowed.empty()) highlight = allowed.front();
    }

    ~ListStep() override { clear_from(prompt_row()); }

private:
    static constexpr int NOWHERE = -1;

    int prompt_row() const { return list.first_row() - 1; }

    void draw() override {
        clear_diz();
        if (highlight != NOWHERE) display_diz(list.entries[highlight].description);

        list.prompt.show(prompt_row());
        for (int position = 0; position < size; position++) draw_entry(position);
    }

    void draw_entry(int position) const {
        const ListEntry& entry = list.entries[position];
        const uint8_t colour = !entry.allowed ? TERM_L_DARK : position == highlight ? TERM_YELLOW : TERM_WHITE;
        // Letters run on through the character set after 'z'. Position 29 still gets '~', but
        // position 30 would be a control character and gets a blank.
        const int letter = is_printable('a' + position) ? 'a' + position : ' ';
        const int width = LIST_WIDTH / list.columns;

        // A long title stops where the next entry of its row begins, rather than showing through behind it.
        const bool ends_row = position % list.columns == list.columns - 1 || position == size - 1;
        // With five columns each is 15 wide, so position 7 is drawn at column 32 in the second
        // row.
        Term_putstr(2 + position % list.columns * width, list.first_row() + position / list.columns,
                    ends_row ? -1 : width, colour, format("%c) %s", letter, entry.title));
    }

    int before(int position) const { return step_around(position, -1, size); }
    int after(int position) const { return step_around(position, +1, size); }

    int above(int position) const {
        if (position >= list.columns) return position - list.columns;
        // From the top row it jumps to the lowest entry of the same column. With 11 entries in 5
        // columns, position 3 goes to 8 and position 0 to 10.
        return position + (size - 1 - position) / list.columns * list.columns;
    }

    int below(int position) const {
        // Past the end it returns to the top of the column: in the same list, 8 goes to 3.
        return position + list.columns < size ? position + list.columns : position % list.columns;
    }

    /// Every move goes round in a circle, so at worst it ends where it began.
    Outcome move(int (ListStep::*neighbour)(int) const) {
        // Without an allowed entry the loop below would have no valid start and no end.
        if (highlight == NOWHERE) return Outcome::refused;

        do {
            highlight = (this->*neighbour)(highlight);
        } while (!list.entries[highlight].allowed);
        return Outcome::undecided;
    }

    // Accepts any number, as callers pass on NOWHERE, odd key offsets and failed searches
    // unchecked. A position outside the list is refused, while a disallowed entry merely leaves
    // the step undecided.
    Outcome take(int position) {
        if (!has_index(list.entries, position)) return Outcome::refused;

        const ListEntry& entry = list.entries[position];
        if (!entry.allowed) return Outcome::undecided;

        character.*list.choice = entry.index;
        clear_diz();
        show_choice(list.summary_row, entry.title);
        return Outcome::chosen;
    }

    Outcome take_key(int key) override {
        if (is_one_of(key, "4-")) return move(&ListStep::before);
        if (is_one_of(key, "6+")) return move(&ListStep::after);
        if (is_one_of(key, "8<")) return move(&ListStep::above);
        if (is_one_of(key, "2>")) return move(&ListStep::below);
        if (is_enter(key)) return take(highlight);
        // For lists that do not want the bell: with three entries, 'd' is then ignored instead of
        // refused.
        if (is_lower(key) && key - 'a' >= size && !list.spare_letters_ring) return Outcome::undecided;
        return take(key - 'a');
    }

    Outcome take_random() override { return take(allowed.empty() ? NOWHERE : allowed[Rand_div(allowed.size())]); }

    Outcome take_remembered(const BirthChoices& last) override {
        // If the remembered index is not in the list, the search gives the list's size, which take
        // refuses.
        return take(std::ranges::find(list.entries, last.*list.choice, &ListEntry::index) - list.entries.begin());
    }

    const ChoiceList& list;
    const int size;
    std::vector<int> allowed;
    int highlight = NOWHERE;
};

} // namespace

/// The list grows upward from the bottom of the screen, but never into the summary.
int ChoiceList::first_row() const {
    constexpr int HIGHEST_ROW = 12, LAST_ROW = 22;
    // 11 entries in 5 columns need three rows and start at row 20. With 60 entries the sum gives
    // 11, which is raised to 12.
    return std::max<int>(LAST_ROW - (std::ssize(entries) - 1) / columns, HIGHEST_ROW);
}

bool choose_from(const ChoiceList& list) {
    // The step is a temporary, so its destructor has cleared the list by the end of this line.
    const bool chosen = ListStep(list).run();
    // After a choice, take has already cleared the panel.
    if (!chosen) clear_diz();
    return chosen;
}
