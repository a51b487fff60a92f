/*
 * Builds the class, race and trait lists from the server's tables and hands each to choose_from as
 * a ChoiceList. load_descriptions fills three vectors that run parallel to the tables, so it has
 * to be called before a list is built. Class comes before race and race before trait, because each
 * later list is narrowed by the bit of the earlier choice held in character.
 */
#include "session/creation_lists.h"

#include "console/print.h"
#include "core/features.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text.h"
#include "model/character.h"
#include "model/server.h"
#include "script/host.h"
#include "session/creation_chooser.h"
#include "session/creation_step.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<Description> race_diz, class_diz, trait_diz;

// Asks the script function for one line at a time, counting from 0, until every line of the
// Description is filled. Without a title or without the server feature the script is not called
// and the result stays as constructed.
Description describe(std::string_view function, const std::string& title) {
    constexpr size_t LINE_LENGTH = 60;

    Description lines;
    if (title.empty() || !server_has(feature::birth_descriptions)) return lines;

    for (int line = 0; std::string & text : lines) {
        text = cut(string_exec_lua(format("return %s(%s, %d)", function, script_quoted(title), line++)), LINE_LENGTH);
    }
    return lines;
}

// Untitled records get a description too, so that an index means the same record in the table and
// in the result.
std::vector<Description> describe_all(std::string_view function, const auto& table) {
    std::vector<Description> descriptions;
    for (const auto& record : table) descriptions.push_back(describe(function, record.title));
    return descriptions;
}

// Each entry carries its table index, because its position in the list no longer tells the record
// once choose_trait has removed some. The descriptions must come from the same table, as they are
// indexed without a check.
std::vector<ListEntry> entries_of(const auto& table, const std::vector<Description>& descriptions) {
    std::vector<ListEntry> entries;
    for (int index = 0; index < std::ssize(table); index++) {
        entries.push_back({index, table[index].title, descriptions[index]});
    }
    return entries;
}

// The range is tested first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined. With choice 5 (binary 101), bit 2 gives true and bit 1 gives false.
bool has_bit(uint32_t choice, int bit) { return bit >= 0 && bit < 32 && (choice >> bit & 1); }
bool suits_race(const player_trait& trait) { return has_bit(trait.choice, character.race); }

void show_trait_label() { put_str("Trait :", TRAIT_ROW, 1); }

void show_advice_for_beginners(int row) {
    c_put_str(TERM_SLATE, "Important: For beginners, classes easy to play are:", row, 2);
    c_put_str(TERM_ORANGE, "Important", row, 2);
    c_put_str(TERM_SLATE, "Warrior, Rogue, Paladin, Druid, and maybe Archer.", row + 1, 2);
}

} // namespace

void load_descriptions() {
    race_diz = describe_all("get_race_diz", race_info);
    class_diz = describe_all("get_class_diz", class_info);
    trait_diz = describe_all("get_trait_diz", trait_info);
}

bool choose_class() {
    const ChoiceList list{
        .prompt =
            {"Choose a class (* for random, Q to quit, BACKSPACE to go back, 2/4/6/8):  ",
             "Choose a class (* random, \377B#\377s/\377B%\377s reincarnate, Q quit, BACKSPACE back, 2/4/6/8):  "},
        .entries = entries_of(class_info, class_diz),
        .choice = &BirthChoices::pclass,
        .summary_row = CLASS_ROW,
    };

    const int advice_row = list.first_row() - 4;
    show_advice_for_beginners(advice_row);
    // The result is kept so that the advice is wiped whether the player chose or went back.
    const bool chosen = choose_from(list);
    clear_from(advice_row);
    return chosen;
}

bool choose_race() {
    constexpr int RACE_WITH_TRAITS = 13;

    ChoiceList list{
        .prompt = {"Choose a race (* for random, Q to quit, BACKSPACE to go back, 2/4/6/8): ",
                   "Choose a race (* random, \377B#\377s/\377B%\377s reincarnate, Q quit, BACKSPACE back, 2/4/6/8): "},
        .entries = entries_of(race_info, race_diz),
        .choice = &BirthChoices::race,
        .summary_row = RACE_ROW,
    };
    // A race's mask is indexed by class, so the class must be settled by now. Unsuitable races
    // stay in the list and are only marked.
    for (ListEntry& entry : list.entries) entry.allowed = has_bit(race_info[entry.index].choice, character.pclass);

    // Drops a trait picked before the player came back to this step, since it may not suit the new
    // race.
    character.trait = 0;
    show_remembered_trait();
    if (!choose_from(list)) return false;

    if (character.race != RACE_WITH_TRAITS) clear_trait_row();
    return true;
}

bool race_has_traits() {
    // The first trait stands for having none.
    return trait_info.size() > 1 && !suits_race(trait_info[0]) && std::ranges::any_of(trait_info, suits_race);
}

bool choose_trait() {
    ChoiceList list{
        .prompt = {"Choose a trait (* for random, Q to quit, BACKSPACE to go back, 2/4/6/8):  ",
                   "Choose a trait (* random, \377B#\377s/\377B%\377s reincarnate, Q quit, BACKSPACE back, 2/4/6/8): "},
        .entries = entries_of(trait_info, trait_diz),
        .choice = &BirthChoices::trait,
        .summary_row = TRAIT_ROW,
        .columns = 3,
        .spare_letters_ring = false,
    };
    // Unlike races, unsuitable traits are removed altogether, and entry.index still leads to the
    // right record.
    std::erase_if(list.entries, [](const ListEntry& entry) { return !suits_race(trait_info[entry.index]); });

    show_trait_label();
    return choose_from(list);
}

void show_remembered_trait() {
    clear_trait_row();
    // The remembered number may come from another table, so it is checked before it is used as an
    // index.
    if (!dna || dna->trait == 0 || !has_index(trait_info, dna->trait)) return;

    show_trait_label();
    c_put_str(TERM_SLATE, trait_info[dna->trait].title, TRAIT_ROW, SUMMARY_COLUMN);
}
