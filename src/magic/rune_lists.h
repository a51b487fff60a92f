// The lists from which a runespell is composed, as lines with colour escapes, for the menus and the macro wizard.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view IMPERATIVE_LIST_HEADING = "   Imperative Level Cost Fail Damage Radius Duration Energy";
constexpr std::string_view FORM_LIST_HEADING = "   Form    Level Cost Fail Info";

/// One line for each of r_imperatives, for a spell of these elements.
std::vector<std::string> imperative_lines(uint16_t element_flags);

/// A macro is used later, so its list weighs the cost against the most mana that the player can have.
enum class FormListFor { casting, macro };

/// One line for each of r_types; `modifier_flags` holds the imperative. Some durations are rolled anew each time.
std::vector<std::string> form_lines(uint16_t element_flags, uint16_t modifier_flags, FormListFor purpose);
