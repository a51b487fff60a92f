#include "settings/macro_actions.h"

#include "core/text.h"
#include "files/key_notation.h"
#include "model/skills.h"

#include <algorithm>

namespace {

constexpr std::string_view ENTER = R"(\r)";
constexpr char POLYMORPH = 'I';

/// A letter that opens the menu of a skill's action, and perhaps chooses in it.
struct Abbreviation {
    char letter;
    int mkey;
    std::string_view choice = "";
};

// clang-format off
constexpr Abbreviation ABBREVIATIONS[]{
    {'P', MKEY_MIMIC_POWER},
    {POLYMORPH, MKEY_MIMIC_POWER, "c"}, // followed by the monster's code or name
    {'F', MKEY_MELEE_TECHNIQUE},
    {'S', MKEY_RANGED_TECHNIQUE},
    {'T', MKEY_TRAP_KIT},
    {'M', MKEY_SCHOOL_SPELL},
    {'R', MKEY_RUNECRAFT},
    {'s', MKEY_COMBAT_STANCE},
};
// clang-format on

std::string expanded(char letter) {
    const auto found = std::ranges::find(ABBREVIATIONS, letter, &Abbreviation::letter);
    if (found == std::end(ABBREVIATIONS)) return std::string(1, letter);
    return skill_menu(found->mkey).append(found->choice);
}

/// Takes a name off the front of `rest`. A backslash ends it and stands for Enter.
std::string take_name(std::string_view& rest) {
    const bool ended = contains(rest, "\\");
    std::string name(take_until(rest, '\\'));
    return ended ? name.append(ENTER) : name;
}

std::string take_number(std::string_view& rest) { return std::string(take_digits(rest)).append(ENTER); }

} // namespace

std::string skill_menu(int mkey) { return skill_menu(std::to_string(mkey)); }

std::string skill_menu(std::string_view action) { return "m@" + std::string(action) + std::string(ENTER); }

std::string quick_and_dirty_action(std::string_view shorthand) {
    std::string action(ACTION_OPENING);
    while (!shorthand.empty()) {
        const char letter = shorthand.front();
        shorthand.remove_prefix(1);

        action += expanded(letter);
        if (letter == '@') action += take_name(shorthand);
        if (letter == POLYMORPH && !shorthand.starts_with('@')) action += take_number(shorthand);
    }
    return action;
}

ActionPart with_aim(const ActionPart& part, Aim aim) {
    return {std::string(aim.before).append(part.keys).append(aim.answer)};
}

std::string chained(std::string_view chain, const ActionPart& part) {
    const bool opens = chain.empty() && part.kind != ActionPart::custom;
    return std::string(chain) + text_to_ascii(std::string(opens ? ACTION_OPENING : "") + part.keys);
}
