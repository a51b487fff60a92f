/*
 * Finds a monster's record by its code and builds either its description page or its statistics
 * page; a monster that is not found gives no lines. For the statistics, the record's lines pass in
 * file order through one Statistics object, which turns the fields of each known tag into text.
 * Some lines are worded twice, in full for the screen and shorter for the chat. The object
 * remembers which parts have begun, so that headings and row changes come once.
 */
#include "lore/monster_pages.h"

#include "core/colours.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "lore/game_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr int NORMAL_SPEED = 110;
constexpr int FIRST_BLOW_COLUMN = 2;
constexpr int BLOW_WIDTH = 19;

constexpr std::string_view DULL_FLAGS[]{"PLURAL",  "SPECIAL_GENE", "FORCE_SLEEP", "DROP_CORPSE", "DROP_SKELETON",
                                        "HAS_EGG", "IMPRESSED",    "MORTAL",      "POSSESSOR",   "DEATH_ORB"};

/// Chat lines are short of room, so some words are shortened in them.
enum class Wording { full, pasted };

LorePage page_about(const MonsterEntry& monster) {
    return {format("\377y%s (\377%c%c\377y, L%d, %d) ", monster.name, monster.colour_letter, monster.symbol,
                   monster.level, monster.code),
            TERM_YELLOW};
}

std::string speed_text(int speed) {
    // The subtraction is done in 64 bits, so an extremely low speed from the file cannot overflow.
    // A speed of 120 reads "Fast +10", and 105 reads "Slow -5", the sign coming from the number
    // itself.
    const int bonus = saturate(int64_t{speed} - NORMAL_SPEED);
    return bonus == 0 ? "Normal" : format("%s%d", bonus > 0 ? "Fast +" : "Slow ", bonus);
}

std::string_view sleep_text(int sleep) {
    if (sleep <= 0) return "Awake";
    if (sleep <= 26) return "Sleeps lightly";
    return sleep <= 120 ? "Sleeps" : "Sleeps deeply";
}

std::string vitals_line(const GameLine& line) {
    // The HP field is put in as the text it is in the file, while the other fields are read as
    // numbers.
    return format("\377uSpeed: \377s%s\377u. HP: \377s%s\377u. Radius: \377s%d\377u. AC: \377s%d\377u. \377s%s\377u.",
                  speed_text(line.number(0)), line.field(1), line.number(2), line.number(3),
                  sleep_text(line.number(4)));
}

std::string rarity_text(int rarity, Wording wording) {
    if (rarity == 1) return "Common";
    // Has to be tested before the check for more than 3, which would call 255 merely rare. What is
    // left for the last line includes 2 and 3.
    if (rarity == RARITY_UNFINDABLE) return format("Unfindable (%d)", rarity);
    if (rarity > 3) return format("Rare (%d)", rarity);
    return format("%s (%d)", wording == Wording::full ? "Less common" : "L.common", rarity);
}

std::string_view weight_class(int pounds, Wording wording) {
    if (pounds <= 100) return "Light";
    if (pounds <= 450) return "Medium";
    if (pounds <= 2000) return "Heavy";
    return wording == Wording::full ? "Super-heavy" : "S-heavy";
}

std::string habitat_line(const GameLine& line, Wording wording) {
    // The file gives tenths of a pound. The fraction is cut off before the weight is classed, so
    // 4509 becomes 450 lb and still counts as medium.
    const int pounds = line.number(2) / 10;
    return format("\377uLevel (depth): \377s%d\377u. \377s%s\377u. \377s%s (%d lb)\377u. XP: \377s%d\377u.",
                  line.number(0), rarity_text(line.number(1), wording), weight_class(pounds, wording), pounds,
                  line.number(3));
}

std::string limbs_text(const GameLine& line) {
    struct Limb {
        std::string_view name;
        bool counted;
    };
    constexpr Limb LIMBS[]{{"hands", false}, {"torso", false}, {"arms", false},
                           {"ring", true},   {"head", false},  {"leg", true}};

    std::string text;
    // The position in LIMBS is also the field number, so the order of the table must match the E
    // line. Missing fields read as 0 and are passed over. With 1:0:0:2:0:0 the text names the
    // hands and the rings.
    for (int i = 0; i < std::ssize(LIMBS); i++) {
        const int count = line.number(i);
        if (count == 0) continue;
        // The first limb gets no colour code, because the caller's text already ends in one.
        text += format(text.empty() ? "%^s%s" : "\377u, \377s%s%s", LIMBS[i].name,
                       LIMBS[i].counted && count != 1 ? "s" : "");
    }
    return (text.empty() ? "None" : text) + ".";
}

std::string drops_text(const GameLine& line, Wording wording) {
    const std::string_view themes[]{"valuables", "combat", wording == Wording::full ? "magic items" : "magic", "tools"};

    std::string text;
    // Here too the position is the field number. A share of 0 is left out, and if no share remains
    // the text says that nothing special is dropped.
    for (int i = 0; i < std::ssize(themes); i++) {
        if (const int share = line.number(i)) {
            text += format("%s\377s%d%% %s\377u", text.empty() ? "" : ", ", share, themes[i]);
        }
    }
    return (text.empty() ? "\377sNothing (or junk/miscellaneous items)\377u" : text) + ".";
}

// Expects the B lines ahead of the first F line, since that F line decides whether the monster has
// melee attacks and ends the row of blows.
class Statistics {
public:
    explicit Statistics(LorePage& page) : page(page) {}

    void add(const GameLine& line) {
        switch (line.tag()) {
        case 'I': page.add_line(vitals_line(line)); break;
        case 'W':
            // Only the first W line is shown; further ones in the record are passed over.
            if (!std::exchange(habitat_seen, true)) {
                page.add_line(habitat_line(line, Wording::full), habitat_line(line, Wording::pasted));
            }
            break;
        case 'E':
            page.add_line("Usable limbs (mimicry users): \377s" + limbs_text(line),
                          "Limbs (mimicry): \377s" + limbs_text(line));
            break;
        case 'O':
            page.add_line("Usual drops: " + drops_text(line, Wording::full),
                          "Drops: " + drops_text(line, Wording::pasted));
            break;
        case 'B': add_blow(line.body()); break;
        case 'F': add_flags(line.body()); break;
        case 'S': add_spells(line.body()); break;
        }
    }

private:
    void add_blow(std::string_view blow) {
        if (blows == 0) {
            page.draw_text("Melee attacks (see guide for explanation):");
            page.next_row();
            page.start_paste_line("\377s");
        }
        // The blows share one row in slots of 19 columns, starting at 2, 21, 40 and so on. In the
        // chat they simply follow each other with a space between.
        page.draw(FIRST_BLOW_COLUMN + BLOW_WIDTH * blows++, TERM_SLATE, blow);
        page.paste(format("%s ", blow));
    }

    void add_flags(std::string_view flags) {
        if (!std::exchange(flags_seen, true)) {
            // No B line has come by now, so the row that would hold the blows says so instead.
            if (blows == 0) page.draw_text("No melee attacks.");
            page.next_row();
            page.begin_flags();
        }
        page.add_flags(highlight_flags(flag_words(flags, DULL_FLAGS)));
    }

    void add_spells(std::string_view spells) {
        constexpr std::string_view FREQUENCY = "1_IN_";

        std::string words = flag_words(spells);
        if (!std::exchange(spells_seen, true)) {
            int one_in = 0;
            // The frequency is taken out only at the start of the first S line. "1_IN_5 BLINK"
            // gives 5 and leaves "BLINK"; if nothing follows the frequency, the searches find no
            // position and the words end up empty. Without a frequency, 0 is passed on.
            if (prefix(words, FREQUENCY)) {
                one_in = leading_number(skip(words, FREQUENCY.size()));
                words.erase(0, words.find_first_not_of(' ', words.find(' ')));
            }
            page.next_row();
            page.begin_abilities(one_in);
        }
        page.add_abilities(words);
    }

    LorePage& page;
    int blows = 0;
    bool habitat_seen = false;
    bool flags_seen = false;
    bool spells_seen = false;
};

} // namespace

PasteLines monster_lore_aux(const MonsterEntry& monster) {
    // Without drop rules, description lines under a special server's condition are read as well.
    GameFile file(MONSTER_FILE, {});
    if (!file.find_record(monster.code)) return {};

    LorePage page = page_about(monster);
    page.add_description(file);
    return page.paste_lines();
}

PasteLines monster_stats_aux(const MonsterEntry& monster) {
    // These are the rules init_monster_list reads with, so the page and the list entry leave out
    // the same conditional lines.
    GameFile file(MONSTER_FILE, {.special_servers = true, .halloween_jokes = true});
    if (!file.find_record(monster.code)) return {};

    LorePage page = page_about(monster);
    Statistics statistics(page);
    while (const auto line = file.next_in_record()) statistics.add(*line);
    return page.paste_lines();
}
