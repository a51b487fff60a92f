#include "settings/macro_actions.h"

#include "core/text.h"
#include "files/key_notation.h"

#include <algorithm>

namespace {

constexpr std::string_view ENTER = R"(\r)";
constexpr char POLYMORPH = 'I';

struct Abbreviation {
    char letter;
    std::string_view keys;
};

constexpr Abbreviation ABBREVIATIONS[]{
    {'P', R"(m@3\r)"},        // a mimic spell
    {POLYMORPH, R"(m@3\rc)"}, // followed by the monster's code or name
    {'F', R"(m@5\r)"},        // a fighting technique
    {'S', R"(m@6\r)"},        // a shooting technique
    {'T', R"(m@10\r)"},       // a trap
    {'M', R"(m@11\r)"},       // a school spell
    {'R', R"(m@12\r)"},       // runes
    {'s', R"(m@13\r)"},       // a stance
};

std::string expanded(char letter) {
    const auto found = std::ranges::find(ABBREVIATIONS, letter, &Abbreviation::letter);
    return found == std::end(ABBREVIATIONS) ? std::string(1, letter) : std::string(found->keys);
}

/// Takes a name off the front of `rest`. A backslash ends it and stands for Enter.
std::string take_name(std::string_view& rest) {
    const bool ended = contains(rest, "\\");
    std::string name(take_until(rest, '\\'));
    return ended ? name.append(ENTER) : name;
}

std::string take_number(std::string_view& rest) { return std::string(take_digits(rest)).append(ENTER); }

} // namespace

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
