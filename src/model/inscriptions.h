// The rules by which items are inscribed automatically.
#pragma once

#include <array>
#include <optional>
#include <string>

constexpr int MAX_RULE_PATTERN = 39;
constexpr int MAX_RULE_TAG = 19;

constexpr char RULE_WILDCARD = '?'; // in a pattern: any run of characters
constexpr char RULE_FORCES = '!';   // leads the pattern of a rule that may replace an inscription

struct InscriptionRule {
    std::string match; // empty in an unused rule
    std::string tag;
};

inline std::array<InscriptionRule, 20> auto_inscription_rules;

/// The inscription that the rules give the item in an existing slot, if any.
/// With `force`, ordinary rules too may replace the one it has.
std::optional<std::string> auto_inscription_for(int slot, bool force);
