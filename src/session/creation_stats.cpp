/*
 * Settles the stats in one of two steps, picked by char_creation_flags. OrderStep lets the player
 * rank the six stats, and PointsStep lets them buy base values. Both leave their result in
 * character.stat_order, where it means stat numbers in order of rank in the first case and a value
 * for each stat in the second. Each step therefore checks what it finds in the stat_order of the
 * last life, which may be of the other kind.
 */
#include "session/creation_stats.h"

#include "console/print.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "model/character.h"
#include "model/player.h"
#include "model/server.h"
#include "session/creation_step.h"
#include "term/keys.h"
#include "term/term.h"
#include "view/sidebar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Stats = std::array<int16_t, STAT_COUNT>;

std::string_view short_name(int stat) { return stat_label(stat, false).substr(0, 3); }

/// The player ranks the stats, and the server rolls them.
class OrderStep : public CreationStep {
public:
    ~OrderStep() override { clear_from(PROMPT_ROW); }

private:
    static constexpr int PROMPT_ROW = 20;
    static constexpr int ORDER_ROW = 11; // below the summary of the earlier steps, which it must not cover
    static constexpr Stats ALL_STATS{A_STR, A_INT, A_WIS, A_DEX, A_CON, A_CHR};

    void draw() override {
        put_str("Stat order  :", ORDER_ROW, 1);
        // The row of letters is wiped before each drawing, so that a stat already ranked
        // disappears from it.
        clear_from(PROMPT_ROW);
        c_put_str(TERM_SLATE, "Choose your stat order (* for random, Q to quit): ", PROMPT_ROW, 2);
        // Letter and column depend on the stat and not on its place in left, so the remaining
        // stats do not move: stat 3 is always 'd' at column 29.
        for (int stat : left) put_str(format("%c) %s", 'a' + stat, short_name(stat)), 21, 2 + 9 * stat);
    }

    // Gives the stat the next free rank. A key that is no stat and a stat already ranked are both
    // missing from left, so erase removes nothing and the choice is refused. The step is done when
    // left is empty.
    Outcome take(int stat) {
        // Has to be worked out before the erase below shortens left. With four stats left the
        // position is 2, and the name goes to column 15 + 5 * 2 = 25.
        const int position = STAT_COUNT - left.size();
        if (!std::erase(left, stat)) return Outcome::refused;

        character.stat_order[position] = stat;
        c_put_str(TERM_L_BLUE, short_name(stat), ORDER_ROW, 15 + 5 * position);
        return left.empty() ? Outcome::chosen : Outcome::undecided;
    }

    Outcome take_key(int key) override { return take(key - 'a'); }

    // Ranks only what is left, so the ranks the player has already given are kept.
    Outcome take_random() override {
        while (!left.empty()) take(left[Rand_div(left.size())]);
        return Outcome::chosen;
    }

    Outcome take_remembered(const BirthChoices& last) override {
        // Each stat must occur exactly once. Base values such as PointsStep stores are not a
        // permutation of the stat numbers and are refused.
        if (!std::ranges::is_permutation(last.stat_order, ALL_STATS)) return Outcome::refused;

        // Starts over in case the player has ranked some stats by hand. Otherwise take would
        // refuse those and the others would get the wrong positions.
        left.assign(ALL_STATS.begin(), ALL_STATS.end());
        for (int stat : last.stat_order) take(stat);
        return Outcome::chosen;
    }

    bool has_way_back() const override { return false; }

    // The stats without a rank. Their number also tells which rank comes next.
    std::vector<int> left{ALL_STATS.begin(), ALL_STATS.end()};
};

struct StatDescription {
    std::string_view title;
    // Shorter descriptions leave the rest as empty strings, which are printed as well.
    std::array<std::string_view, 8> lines;
};

constexpr StatDescription STAT_DESCRIPTIONS[STAT_COUNT]{
    {"   - Strength -    ",
     {"How quickly you can strike.", "How much you can carry and wear/wield.", "How much damage your strikes inflict.",
      "How easily you can bash, throw and dig.", "Slightly improves your swimming."}},
    {"   - Intelligence -",
     {"How well you can use magic", " (depending on your class and spells).", "How well you can use magic devices.",
      "Helps your disarming ability.", "Helps noticing attempts to steal from you."}},
    {"   - Wisdom -      ",
     {"How well you can use prayers and magic", " (depending on your class and spells).",
      "How well can you resist malicious effects", " and influences on both body and mind", " (saving throw).",
      "How much insanity your mind can take."}},
    {"   - Dexterity -   ",
     {"How quickly you can strike.", "Reduces your chance to miss.", "Opponents will miss very slightly more often.",
      "Helps your stealing skills (if any).", "Helps to prevent foes stealing from you.",
      "Helps keeping your balance after bashing.", "Helps your disarming ability.",
      "Slightly improves your swimming."}},
    {"   - Constitution -",
     {"Determines your amout of HP", " (hit points, ie how much damage you can", " take without dying.",
      "Very high constitution might not show much", " effect until your character also reaches",
      " an appropriate level.)", "Reduces the duration of poisonous effects.",
      "Helps your character not to drown too easily."}},
    {"   - Charisma -    ",
     {"Shops will offer you wares at better prices.", " (Note that shop keepers are also influenced",
      " by your character's race.)", "Helps you to resist seducing attacks."}},
};

constexpr int DESCRIPTION_COLUMN = PANEL_COLUMN + 1;

// Fills row 3 with the title and rows 4 to 11 with the lines. All eight lines are written every
// time, so that nothing of a longer description stays behind and an empty description blanks the
// panel.
void show_description(const StatDescription& description) {
    int row = PANEL_ROW;
    c_prt(TERM_L_UMBER, description.title, row++, DESCRIPTION_COLUMN);
    for (std::string_view line : description.lines) {
        c_prt(TERM_YELLOW, format("   %s", line), row++, DESCRIPTION_COLUMN);
    }
}

/// Above 18 a point counts as a tenth: 19 is shown as 18/10.
std::string stat_text(int value) { return cnv_stat(value > 18 ? 18 + (value - 18) * 10 : value); }

/// The player buys each stat's base value with points.
class PointsStep : public CreationStep {
public:
    PointsStep() {
        base.fill(AVERAGE);

        // A copy, because the opening text differs in its second line. Once the cursor moves, the
        // texts come from the table.
        StatDescription opening = STAT_DESCRIPTIONS[A_STR];
        opening.lines[1] = "How much you can carry and wield.";
        show_description(opening);
    }

    ~PointsStep() override {
        show_description({});
        clear_from(HEADING_ROW);
    }

private:
    static constexpr int HEADING_ROW = 13;
    // Raising one stat from 10 to 17 costs 1 + 1 + 2 + 2 + 3 + 3 + 4 = 16, which leaves 14 points
    // for the other five, unless some are lowered.
    static constexpr int POINTS_TO_SPEND = 30;
    static constexpr int LOWEST = 8, AVERAGE = 10, HIGHEST = 17; // of the base values
    static constexpr int LOWEST_EFFECTIVE = 3;

    // Stat numbers run from 0 to 5 and lie outside this range, so the test also tells bought
    // values from a ranking.
    static bool is_base_value(int value) { return value >= LOWEST && value <= HIGHEST; }

    /// What the step up from a base value costs.
    static int price(int value) { return value < 12 ? 1 : value < 14 ? 2 : value < 16 ? 3 : 4; }

    // What the character will have: base 10 with a class adjustment of +3 and a race adjustment of
    // -1 gives 12. It may lie outside the limits for base values.
    int effective(int stat) const { return base[stat] + pclass.c_adj[stat] + race.r_adj[stat]; }

    bool can_raise(int stat) const {
        // A stat about to reach 17 is not there itself, so a maximum of 17 must belong to another
        // stat.
        const bool would_be_second_maximum = base[stat] + 1 == HIGHEST && std::ranges::max(base) == HIGHEST;
        return base[stat] < HIGHEST && price(base[stat]) <= points && !would_be_second_maximum;
    }

    // Down to 10 a stat can always be lowered. Below that, the effective value must still be above
    // 3: with adjustments of -7 in all, a base of 10 is effectively 3 and stays.
    bool can_lower(int stat) const {
        return base[stat] > LOWEST && (base[stat] > AVERAGE || effective(stat) > LOWEST_EFFECTIVE);
    }

    void raise(int stat) {
        // The price is that of the value before the step, so going from 13 to 14 costs price(13),
        // which is 2.
        if (can_raise(stat)) points -= price(base[stat]++);
    }

    void lower(int stat) {
        // Here the value is lowered first, so going from 14 to 13 gives back price(13) = 2. That
        // is just what the step up cost, and raising and lowering cancel out.
        if (can_lower(stat)) points += price(--base[stat]);
    }

    // The cursor changes nowhere else, which keeps the description in step with it.
    void move_by(int rows) {
        cursor = step_around(cursor, rows, STAT_COUNT);
        show_description(STAT_DESCRIPTIONS[cursor]);
    }

    void draw() override {
        constexpr std::string_view HELP[]{"Use keys '+', '-', 'RETURN'",   "or 8/2/4/6 or arrow keys to",
                                          "modify and navigate.",          "After you distributed all",
                                          "points, press ESC to proceed.", "'Q' = quit, BACKSPACE = back."};

        c_put_str(TERM_SLATE, "Distribute your attribute points (\377ouse them all!\377s):", HEADING_ROW, 3);
        c_put_str(TERM_L_GREEN, format("%2d", points), HEADING_ROW, 54);
        c_put_str(TERM_SLATE, "                         Min. recommended,", 14, 35);
        c_put_str(TERM_SLATE,
                  dna ? "Current:   (Base) (Prev) if possible:" : "Current:   (Base)        if possible:", 15, 35);
        if (dna) c_put_str(TERM_SLATE, "'\377B#\377s/\377B%\377s' to reincarnate.", 15, 3);
        for (int row = 16; std::string_view line : HELP) c_put_str(TERM_SLATE, line, row++, 3);
        c_put_str(TERM_SLATE, "No more than 1 attribute out of the 6 is allowed to be maximised.", 23, 3);

        for (int stat = 0; stat < STAT_COUNT; stat++) draw_stat(stat, 16 + stat);
    }

    // The limits 8 and 17 have colours of their own, each in a brighter shade under the cursor.
    uint8_t colour_of(int stat) const {
        const bool current = stat == cursor;
        if (base[stat] == LOWEST) return current ? TERM_L_RED : TERM_RED;
        if (base[stat] == HIGHEST) return current ? TERM_L_BLUE : TERM_VIOLET;
        return current ? TERM_ORANGE : TERM_L_UMBER;
    }

    void draw_stat(int stat, int row) const {
        constexpr int MAIN_STAT = 100; // added to the recommendation

        const std::string value = stat_text(effective(stat));
        c_prt(colour_of(stat), format("%s: %s (%2d)", short_name(stat), value, base[stat]), row, 35);
        // After a life with ranked stats these numbers are ranks and not values, so they are left
        // out.
        if (dna && is_base_value(dna->stat_order[stat])) {
            c_put_str(TERM_SLATE, format("(%2d)", dna->stat_order[stat]), row, 54);
        }

        int recommended = pclass.min_recommend[stat];
        // One number carries two facts: 117 means a main stat with 17 recommended, and plain 100 a
        // main stat without a recommendation. Zero shows nothing.
        if (recommended >= MAIN_STAT) {
            recommended -= MAIN_STAT;
            c_put_str(TERM_GREEN, "(main)", row, 69);
        }
        if (recommended) {
            c_put_str(effective(stat) < recommended ? TERM_GREEN : TERM_L_GREEN, stat_text(recommended), row, 61);
        }
    }

    // Escape accepts even with points left over. A raise or lower that is not possible changes
    // nothing and still counts as undecided, so there is no bell for it.
    Outcome take_key(int key) override {
        if (key == ESCAPE) return accept();

        if (is_one_of(key, "+6l")) {
            raise(cursor);
        } else if (is_one_of(key, "-4h")) {
            lower(cursor);
        } else if (is_enter(key) || is_one_of(key, "2j")) {
            move_by(1);
        } else if (is_one_of(key, "8k")) {
            move_by(-1);
        } else {
            return Outcome::refused;
        }
        return Outcome::undecided;
    }

    /// Spends the free points, and lets the player look at the result.
    Outcome take_random() override {
        // Ends because each raise costs at least one point. Points may remain when every further
        // step is too dear, for example one point with all stats at 12 or more.
        for (;;) {
            std::vector<int> affordable;
            for (int stat = 0; stat < STAT_COUNT; stat++) {
                if (can_raise(stat)) affordable.push_back(stat);
            }
            if (affordable.empty()) return Outcome::undecided;

            raise(affordable[Rand_div(affordable.size())]);
        }
    }

    Outcome take_remembered(const BirthChoices& last) override {
        // Values outside 8 to 17 become 8, so 12, 5, 17 turns into 12, 8, 17. The remembered
        // choice is thus never refused.
        std::ranges::replace_copy_if(last.stat_order, base.begin(), std::not_fn(is_base_value), LOWEST);
        return accept();
    }

    Outcome accept() const {
        character.stat_order = base;
        return Outcome::chosen;
    }

    // A packet that came during an earlier step may have set the character's indices to anything.
    const player_class pclass = nearest_entry(class_info, character.pclass);
    const player_race race = nearest_entry(race_info, character.race);

    // Has no initialiser and gets its values in the constructor.
    Stats base;
    int points = POINTS_TO_SPEND;
    int cursor = A_STR;
};

} // namespace

bool player_chooses_stats() {
    return char_creation_flags == CREATION_ORDERS_STATS || char_creation_flags == CREATION_SPENDS_POINTS;
}

// Any flag other than CREATION_ORDERS_STATS leads to the points, so player_chooses_stats should be
// asked first. The step is a temporary, whose destructor clears its rows once run is over.
bool choose_stat_order() {
    return char_creation_flags == CREATION_ORDERS_STATS ? OrderStep().run() : PointsStep().run();
}
