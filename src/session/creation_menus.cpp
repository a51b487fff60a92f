/*
 * Runs the sex, body and mode menus, each of which adds its bits to the one word character.sex. A
 * Menu holds the data that differs, and MenuStep draws it and turns a key into an entry. Random
 * and remembered choices are first turned into a key and then go through take_key as well.
 * choose_sex must run first because it resets the whole word, while choose_body_modification
 * clears just its own bit.
 */
#include "session/creation_menus.h"

#include "console/print.h"
#include "core/numbers.h"
#include "core/random.h"
#include "model/character.h"
#include "session/creation_step.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One line of a menu. The label must not be empty, as its first character is the key. An entry
// with bits 0 is the default that adds nothing to the word.
struct MenuEntry {
    std::string_view label; // begins with its key
    int bits;
    int row;
    int column = 2;
    std::string_view note = ""; // follows the label

    int key() const { return label[0]; }
};

/// A choice of some bits of the sex word.
struct Menu {
    StepPrompt prompt;
    int prompt_row;
    std::vector<MenuEntry> entries;
    // Translates the sex word of the last life into a key of this menu. A key that no entry has
    // makes take_key refuse the remembered choice.
    int (*remembered_key)(int bits);
    SummaryRow summary_row;
    std::string_view (*name)(int bits);
};

class MenuStep : public CreationStep {
public:
    explicit MenuStep(Menu menu) : menu(std::move(menu)) {}
    // Wipes from the prompt downwards, so the prompt has to be the topmost row of a menu. The
    // summary rows 4 to 9 lie above all the prompts and survive.
    ~MenuStep() override { clear_from(menu.prompt_row); }

private:
    void draw() override {
        menu.prompt.show(menu.prompt_row);
        for (const MenuEntry& entry : menu.entries) {
            put_str(entry.label, entry.row, entry.column);
            // The note starts one blank after the label: "p) PvP" has 6 characters at column 2, so
            // its note begins at column 9.
            c_put_str(TERM_SLATE, entry.note, entry.row, entry.column + entry.label.size() + 1);
        }
    }

    Outcome take_key(int key) override {
        const auto entry = std::ranges::find(menu.entries, key, &MenuEntry::key);
        if (entry == menu.entries.end()) return Outcome::refused;

        // Bits are only added here. Switching from an entry with bits to one with 0 therefore
        // depends on the caller having cleared them before the menu runs.
        character.sex |= entry->bits;
        show_choice(menu.summary_row, menu.name(entry->bits));
        return Outcome::chosen;
    }

    Outcome take_random() override { return take_key(menu.entries[Rand_div(menu.entries.size())].key()); }
    Outcome take_remembered(const BirthChoices& last) override { return take_key(menu.remembered_key(last.sex)); }
    // Sex is the first question, so there is nothing to go back to. The summary row serves to
    // recognise that menu.
    bool has_way_back() const override { return menu.summary_row != SEX_ROW; }

    Menu menu;
};

bool is_shapeshifter(int pclass) {
    enum { CLASS_MIMIC = 4, CLASS_DRUID = 9, CLASS_SHAMAN = 10 };
    return is_one_of(pclass, CLASS_MIMIC, CLASS_DRUID, CLASS_SHAMAN);
}

constexpr std::string_view PVP_NOTE = "(Can't beat the game, instead special 'player vs player' rules apply)";

std::vector<MenuEntry> ordinary_modes() {
    return {
        {"n) Normal", 0, 16, 2, "(3 lifes)"},
        {"g) No Ghost", BIRTH_NO_GHOST, 17, 2, "('Unworldly' - One life only. The traditional rogue-like way)"},
        {"e) Everlasting", BIRTH_EVERLASTING, 18, 2, "(You may resurrect infinite times, but cannot enter highscore)"},
        {"H) Hellish", BIRTH_HELLISH, 19, 2, "(Like 'Unworldly' mode, but extra hard - sort of ridiculous)"},
        {"p) PvP", BIRTH_PVP, 20, 2, PVP_NOTE},
    };
}

// The hard bit is tested first, because together with the no-ghost bit it means Hellish and must
// not be taken for 'g'. Hard alone has no entry in the menu: the key 0 matches no label, take_key
// refuses it, and CreationStep then forgets the last life.
int ordinary_mode_key(int bits) {
    constexpr int NOT_OFFERED = 0;

    if (bits & BIRTH_HARD) return bits & BIRTH_NO_GHOST ? 'H' : NOT_OFFERED;
    if (bits & BIRTH_NO_GHOST) return 'g';
    if (bits & BIRTH_EVERLASTING) return 'e';
    return bits & BIRTH_PVP ? 'p' : 'n';
}

std::vector<MenuEntry> dedicated_modes() {
    return {
        {"i) Ironman Deep Dive Challenge", BIRTH_NO_GHOST, 16, 2, "(Unworldly - one life only.)"},
        {"H) Hellish Ironman Deep Dive Challenge", BIRTH_HELLISH, 17, 2, "(extra hard, sort of ridiculous)"},
        {"p) PvP", BIRTH_PVP, 18, 2, PVP_NOTE},
    };
}

// Every mode but the hard ones and PvP falls back to 'i', so an everlasting last life, 'e' in the
// ordinary menu, becomes Ironman here.
int dedicated_mode_key(int bits) {
    if (bits & BIRTH_HARD) return 'H';
    return ordinary_mode_key(bits) == 'p' ? 'p' : 'i';
}

} // namespace

std::string_view sex_name(int bits) { return bits & BIRTH_MALE ? "Male" : "Female"; }
std::string_view body_name(int bits) { return bits & BIRTH_FRUIT_BAT ? "Fruit bat" : "Normal body"; }

std::string_view mode_name(int bits) {
    constexpr std::pair<int, std::string_view> MODES[]{{BIRTH_HELLISH, "Hellish"},
                                                       {BIRTH_HARD, "Hard"},
                                                       {BIRTH_NO_GHOST, "No Ghost"},
                                                       {BIRTH_EVERLASTING, "Everlasting"},
                                                       {BIRTH_PVP, "PvP"}};
    // The first mode whose bits are all set wins, so a mode made of several bits has to stand
    // before the modes it contains.
    for (auto [mode, name] : MODES) {
        if ((bits & mode) == mode) return name;
    }
    return "Normal";
}

bool choose_sex() {
    Menu menu{
        .prompt = {"Choose a sex (* for random, Q to quit): ",
                   "Choose a sex (* for random, \377B#\377s/\377B%\377s to reincarnate, Q to quit): "},
        .prompt_row = 20,
        .entries = {{"m) Male", BIRTH_MALE, 21, 2}, {"f) Female", 0, 21, 17}},
        .remembered_key = [](int bits) -> int { return bits & BIRTH_MALE ? 'm' : 'f'; },
        .summary_row = SEX_ROW,
        .name = sex_name,
    };
    // Swaps the places on the screen in half of the cases. The keys stay with their labels.
    if (Rand_div(2)) std::swap(menu.entries[0].column, menu.entries[1].column);

    character.sex = 0;
    return MenuStep(menu).run();
}

bool choose_body_modification() {
    const std::string_view bat_note = is_shapeshifter(character.pclass)
                                          ? "(not recommended for shapeshifters: Mimics, Druids, Shamans!)"
                                          : "(Bats are faster and vampiric, but can't wear certain items)";
    const Menu menu{
        .prompt = {"Choose body modification (* for random, Q to quit, BACKSPACE to go back): ",
                   "Choose body modification (* random, \377B#\377s reincarnate, Q quit, BACKSPACE back): "},
        .prompt_row = 19,
        .entries = {{"n) Normal body", 0, 20}, {"f) Fruit bat", BIRTH_FRUIT_BAT, 21, 2, bat_note}},
        .remembered_key = [](int bits) -> int { return bits & BIRTH_FRUIT_BAT ? 'f' : 'n'; },
        .summary_row = BODY_ROW,
        .name = body_name,
    };

    // Without this, going back and choosing the normal body, which adds no bits, would leave the
    // bat bit set.
    character.sex &= ~BIRTH_FRUIT_BAT;
    return MenuStep(menu).run();
}

// The entries and the key function must be picked by the same flag: 'i', for example, exists only
// in the dedicated menu and would be refused in the ordinary one.
bool choose_mode(bool dedicated) {
    const Menu menu{
        .prompt = {"Choose a mode (* for random, Q to quit, BACKSPACE to go back): ",
                   "Choose a mode (* random, \377B#\377s reincarnate, Q quit, BACKSPACE back): "},
        .prompt_row = 15,
        .entries = dedicated ? dedicated_modes() : ordinary_modes(),
        .remembered_key = dedicated ? dedicated_mode_key : ordinary_mode_key,
        .summary_row = MODE_ROW,
        .name = mode_name,
    };
    return MenuStep(menu).run();
}
