/*
 * Asks which stance, technique or direction of breath the player wants and sends it as a skill
 * activation. get_technique serves both melee and ranged techniques: it narrows a table of names
 * to the learned bits, offers those, and turns the chosen entry back into its bit number. Stances
 * are a fixed list, so there the entry itself is the answer. Each do_ function sends nothing when
 * its prompt ends without a choice.
 */
#include "magic/techniques.h"

#include "console/targeting.h"
#include "core/format.h"
#include "dialogs/list_prompt.h"
#include "model/player.h"
#include "model/skills.h"
#include "net/senders.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The position in this list is the number sent for the stance.
constexpr std::array STANCES{"Balanced stance (standard)", "Defensive stance", "Offensive stance"};

/// By the bit that is set once the technique is learned.
using TechniqueNames = std::array<std::string_view, 16>;

// clang-format off
constexpr TechniqueNames melee_techniques{
    "Sprint", "Taunt", "Jump", "Distract", "Bash", "Knock back", "Charge", "Flash bomb",
    "Cloak", "Spin", "Assassinate", "Berserk", "", "Shadow jump", "Shadow run", "Instant cloak"};
// Positions count from 0 and must stay in step with the bits: "Barrage" is bit 4, which is mask
// 16.
constexpr TechniqueNames ranged_techniques{
    "Flare missile", "Precision shot", "Craft some ammunition", "Double-shot", "Barrage", "XXX", "XXX", "XXX",
    "XXX", "XXX", "XXX", "XXX", "XXX", "XXX", "XXX", "XXX"};
// clang-format on

void print_names(const std::vector<std::string_view>& names) {
    std::vector<std::string> lines;
    // The letter is taken from the number of lines before this one is added, so the first is 'a'.
    for (std::string_view name : names) lines.push_back(format("%c) %s", 'a' + lines.size(), name));
    print_list(LIST_COLUMN, "     Name", lines);
}

std::string technique_prompt(int count) {
    if (!count) return "No techniques available - ESC=exit";
    return format("(Techniques %c-%c, *=List, @=Name, ESC=exit) use which technique? ", 'a', last_letter(count));
}

/// Offers the techniques whose bits are set in `learned`, and gives the bit of the chosen one.
std::optional<int> get_technique(const TechniqueNames& names, int32_t learned) {
    // Runs parallel to search.names: entry n of the list stands for bit bits[n]. With bits 1 and 4
    // learned it holds {1, 4}, and the second entry gives 4.
    std::vector<int> bits;
    NameSearch search{.prompt = "Technique? ", .initial = names.front()};
    for (int bit = 0; bit < std::ssize(names); bit++) {
        if (!(learned & (1 << bit))) continue;
        // The bit and the name must be added together, or a choice would map to the wrong
        // technique.
        bits.push_back(bit);
        search.names.push_back(names[bit]);
    }

    const auto count = static_cast<int>(bits.size());
    const auto entry = ask_list({.text = technique_prompt(count),
                                 .count = count,
                                 .draw = [&search] { print_names(search.names); },
                                 .search = search});
    if (!entry) return std::nullopt;
    return bits[*entry];
}

std::optional<int> get_melee_technique() { return get_technique(melee_techniques, p_ptr->melee_techniques); }
std::optional<int> get_ranged_technique() { return get_technique(ranged_techniques, p_ptr->ranged_techniques); }

void print_combatstances() { print_names({STANCES.begin(), STANCES.end()}); }

// The entry counts from 0, so the result runs from 0 to 2.
std::optional<int> get_combatstance() {
    return ask_list(
        {.text = format("(Stances %c-%c, *=List, ESC=exit) enter which stance? ", 'a', last_letter(STANCES.size())),
         .count = STANCES.size(),
         .draw = print_combatstances});
}

} // namespace

void do_stance() {
    // The condition tests whether there is an answer, not its value, so stance 0 is sent too. The
    // stance goes in the argument after the key, while techniques go one further along.
    if (const auto stance = get_combatstance()) Send_activate_skill(MKEY_COMBAT_STANCE, *stance, 0, 0, 0, 0);
}

void do_melee_technique() {
    // Sends the bit number, not the mask. Bit 0 is a valid choice and passes the test.
    if (const auto technique = get_melee_technique()) Send_activate_skill(MKEY_MELEE_TECHNIQUE, 0, *technique, 0, 0, 0);
}

void do_ranged_technique() {
    if (const auto technique = get_ranged_technique()) {
        Send_activate_skill(MKEY_RANGED_TECHNIQUE, 0, *technique, 0, 0, 0);
    }
}

void do_breath() {
    // The direction takes the fourth argument, as it does for runespells.
    if (const auto dir = get_dir()) Send_activate_skill(MKEY_BREATH, 0, 0, *dir, 0, 0);
}
