/*
 * Changes the font of all windows together. change_font takes a set by number, or the one after
 * the present set, and gives each window its face. The present set is not stored anywhere:
 * next_set reads it back from the name of the main window's font.
 */
#include "desktop/font_sets.h"

#include "core/numbers.h"
#include "core/text.h"
#include "desktop/font.h"
#include "desktop/term_data.h"
#include "model/windows.h"
#include "term/window_hooks.h"

#include <array>
#include <string_view>

namespace {

struct FontSet {
    std::string_view mark; // in the name of the main window's font while the set is in use
    std::array<std::string_view, TERM_COUNT> faces;
};

constexpr FontSet FONT_SETS[]{
    {"8X13", {"8X13", "8X13", "8X13", "5X8", "6X10", "6X10", "5X8", "5X8"}},
    {"10X14", {"10X14X", "8X13", "8X13", "6X10", "8X13", "6X10", "6X10", "6X10"}},
    {"12X18", {"12X18X", "9X15", "9X15", "8X13", "9X15", "8X13", "8X13", "8X13"}},
    {"16X24", {"16X24X", "12X18X", "12X18X", "9X15", "12X18X", "9X15", "9X15", "9X15"}},
};

/// -1 when the main window's font belongs to no set.
int next_set() {
    constexpr int COUNT = std::size(FONT_SETS);
    const std::string face = parse_font_name(get_font_name(0)).face;
    for (int set = 0; set < COUNT; set++) {
        // The mark need only occur in the name: 10X14X contains 10X14, so it counts as set 1 and
        // leads to set 2.
        if (contains(face, FONT_SETS[set].mark)) return step_around(set, +1, COUNT);
    }
    return -1;
}

} // namespace

void change_font(int set) {
    if (set == NEXT_FONT_SET) set = next_set();
    // Also catches the -1 from next_set, which leaves the fonts as they are.
    if (!has_index(FONT_SETS, set)) return;
    for (term_data& td : data) term_force_font(td, FONT_SETS[set].faces[td.number()]);
}

std::string get_font_name(int term_idx) {
    const auto& font = data.at(term_idx).font;
    return font ? font->file : DEFAULT_FONT;
}
