/*
 * Turns the skill tree into a flat list of rows and draws or dumps it. The shared s_info gives the
 * shape, names and display order, while p_ptr->s_info gives the player's values, flags and
 * folding. init_table walks down from the top and the caller keeps the rows; print_skills then
 * reads the values afresh at each drawing, so changed values need only a redraw and not a new
 * table. dump_skills makes the same walk with folding ignored.
 */
#include "view/skill_tree.h"

#include "console/print.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/options.h"
#include "model/player.h"
#include "model/skills.h"
#include "term/saved_screens.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// The father of a top-level skill. It differs from 0, which means no skill.
constexpr int TOP_OF_TREE = -1;
constexpr int SKILL_ALWAYS_DUMPED = 33;

constexpr int DESCRIPTION_ROW = 2;
constexpr int FIRST_SKILL_ROW = 4;
constexpr int VALUE_COLUMN = 60;
constexpr int INDENT = 4;

/// The skill at a display position; 0 when there is none.
int get_idx(int order) {
    // If two skills had the same order, the lower index would win and the other would never be
    // listed, so orders must be unique.
    for (int skill = 1; skill < MAX_SKILLS; skill++) {
        if (s_info[skill].order == order) return skill;
    }
    return 0;
}

// A skill still at 0 counts as active when points can raise it.
bool is_active(int skill) { return p_ptr->s_info[skill].value || p_ptr->s_info[skill].mod; }

bool has_child(int parent) {
    return std::any_of(s_info.begin() + 1, s_info.end(), [=](const skill_type& s) { return s.father == parent; });
}

// Looks at the fathers above `skill`, not at the skill itself. The range is tested before each
// lookup, so a father of TOP_OF_TREE or 0 ends the walk without being used as an index.
bool descends_from(int skill, int ancestor) {
    // The steps are counted because the server's tree may have a cycle.
    for (int step = 0; step < MAX_SKILLS && skill > 0 && skill < MAX_SKILLS; step++) {
        skill = s_info[skill].father;
        if (skill == ancestor) return true;
    }
    return false;
}

bool has_active_child(int parent) {
    for (int skill = 1; skill < MAX_SKILLS; skill++) {
        if (is_active(skill) && descends_from(skill, parent)) return true;
    }
    return false;
}

// An inactive skill stays listed while something active lies below it, because add_branch reaches
// children only through listed parents. For the same reason a hidden skill takes its whole branch
// with it.
bool is_listed(int skill) {
    if (p_ptr->s_info[skill].flags1 & SKF1_HIDDEN) return false;
    return !c_cfg.hide_unusable_skills || is_active(skill) || has_active_child(skill);
}

/// A skill has one parent, so a walk down from the top meets none twice and never enters a cycle.
void add_branch(std::vector<SkillRow>& table, int parent, int depth, bool full) {
    // Going by display order puts siblings in sequence, and the recursion puts a skill's children
    // directly after it. An order outside 1 to MAX_SKILLS - 1 is never reached.
    for (int order = 1; order < MAX_SKILLS; order++) {
        const int skill = get_idx(order);
        if (!skill || s_info[skill].father != parent || !is_listed(skill)) continue;

        table.push_back({skill, depth});
        if (full || p_ptr->s_info[skill].dev) add_branch(table, skill, depth + 1, full);
    }
}

// '.' has no children and 'o' has none that are active, however deep; only the other two marks
// tell whether the branch is folded.
char branch_mark(int skill, bool unfolded) {
    if (!has_child(skill)) return '.';
    if (!has_active_child(skill)) return 'o';
    return unfolded ? '-' : '+';
}

bool is_at_maximum(const skill_player& standing) {
    struct Limit {
        int flag;
        int value;
    };
    constexpr Limit LIMITS[]{{SKF1_MAX_1, 1000}, {SKF1_MAX_10, 10000}, {SKF1_MAX_20, 20000}, {SKF1_MAX_25, 25000}};

    // A limit counts only with its own flag and on an exact match: 10000 is the maximum for a
    // skill with SKF1_MAX_10, but not for one that has just SKF1_MAX_20.
    const auto reached = [&](Limit limit) { return (standing.flags1 & limit.flag) && standing.value == limit.value; };
    return standing.value == SKILL_MAX || (standing.flags1 & SKF1_MAXED) || std::ranges::any_of(LIMITS, reached);
}

// The tests run in order of priority, so a dummy skill is slate even if it is hidden, and a value
// of 0 never gets as far as the test for the maximum.
uint8_t skill_colour(const skill_player& standing) {
    if (standing.flags1 & SKF1_DUMMY) return TERM_SLATE;
    if (standing.flags1 & SKF1_HIDDEN) return TERM_L_RED;
    if (standing.value == 0) return standing.mod ? TERM_ORANGE : TERM_L_DARK;
    return is_at_maximum(standing) ? TERM_L_BLUE : TERM_WHITE;
}

/// The value, and what a point would add to it.
std::string standing_text(const skill_player& standing) {
    const std::string value = format("%02d.%03d", standing.value / SKILL_STEP, standing.value % SKILL_STEP);
    if (!standing.mod) return value + " [-----]";
    return value + format(" [%01d.%03d]", standing.mod / SKILL_STEP, standing.mod % SKILL_STEP);
}

// Lines break only at '\n'. Rows 2 and 3 are free for them; a third line would land on the first
// skill row.
void print_desc_aux(std::string_view description) {
    Position place{0, DESCRIPTION_ROW};
    for (char c : description) {
        if (c == '\n') {
            place = {0, place.y + 1};
        } else {
            Term_putch(place.x++, place.y, TERM_YELLOW, c);
        }
    }
}

void print_row(SkillRow entry, bool selected, int row) {
    const skill_player& standing = p_ptr->s_info[entry.skill];
    const uint8_t colour = selected ? uint8_t{TERM_L_GREEN} : skill_colour(standing);
    const char mark = branch_mark(entry.skill, standing.dev);

    // The brackets take the place of the spaces, so selecting a row does not shift its name. A
    // depth of 2 starts at column 8.
    c_prt(colour, format(selected ? "[%c]%s" : " %c %s", mark, s_info[entry.skill].name), row, INDENT * entry.depth);
    if (!(standing.flags1 & SKF1_DUMMY)) c_prt(colour, standing_text(standing), row, VALUE_COLUMN);
}

} // namespace

std::vector<SkillRow> init_table(bool full) {
    std::vector<SkillRow> table;
    add_branch(table, TOP_OF_TREE, 0, full);
    return table;
}

// A window of 24 rows leaves 20. The floor of 1 keeps the height positive in a window too short
// for the header.
int skills_page_height() { return std::max(Term_get_size().hgt - FIRST_SKILL_ROW, 1); }

void print_skills(const SkillsPage& page) {
    Term_clear();
    prt(c_cfg.rogue_like_commands ? " === Quellor Skills Screen ===  [move:j,k,g,G,#  fold:<CR>,c,o  advance:l]"
                                  : " === Quellor Skills Screen ===  [move:2,8,g,G,#  fold:<CR>,c,o  advance:6]",
        0, 0);
    c_prt(p_ptr->skill_points ? TERM_L_BLUE : TERM_L_RED, format("Skill points left: %d", p_ptr->skill_points), 1, 0);
    // In an empty table `sel` is 0 and points at no row, so it has to be checked before use.
    if (has_index(page.table, page.sel)) print_desc_aux(s_info[page.table[page.sel].skill].desc);

    for (int place = 0; place < skills_page_height() && has_index(page.table, page.start + place); place++) {
        print_row(page.table[page.start + place], page.start + place == page.sel, FIRST_SKILL_ROW + place);
    }
    hide_cursor();
}

void do_redraw_skills() {
    // Leaves before the flag is cleared, so the request stays pending for a later call.
    if (open_skills_page && (topline_icky || screen_depth() > open_skills_page->level)) return;

    redraw_skills = false;
    if (open_skills_page) print_skills(*open_skills_page);
}

std::string dump_skills() {
    std::string chart = format("\nSkills (points left: %d)", p_ptr->skill_points);
    for (const auto [skill, depth] : init_table(true)) {
        // Goes by the skill alone, so an inactive parent is left out even when its active children
        // are in the chart, still at their own depth.
        if (!is_active(skill) && skill != SKILL_ALWAYS_DUMPED) continue;

        const skill_player& standing = p_ptr->s_info[skill];
        const std::string line =
            '\n' + std::string(INDENT * depth, ' ') + format(" %c %s", branch_mark(skill, true), s_info[skill].name);
        // The leading line break counts among the 50 padded characters, so the values line up at
        // column 49.
        chart += standing.flags1 & SKF1_DUMMY ? line : format("%-50s%s", line, standing_text(standing));
    }
    return chart + '\n';
}
