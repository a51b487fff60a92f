// Composes the actions of macros. Unless said otherwise, texts are in key notation.
#pragma once

#include <string>
#include <string_view>

/// Leaves whatever prompt is open, and clears the commands that wait at the server.
constexpr std::string_view ACTION_OPENING = R"(\e))";

/// Opens the menu of the skill whose action is `mkey`, as the skill command's '@' does.
std::string skill_menu(int mkey);

/// The same for an action that is named, or written as a pattern for format.
std::string skill_menu(std::string_view action);

/// Translates a line of the 'quick & dirty' shorthand.
std::string quick_and_dirty_action(std::string_view shorthand);

/// What one pass of the wizard contributes to a macro.
struct ActionPart {
    enum Kind {
        plain,
        aimed,  // the command ends by asking for a direction, which is not among the keys yet
        custom, // typed by the player, and taken as it is
    };

    std::string keys;
    Kind kind = plain;
};

/// A way to answer the direction prompt: the keys that pick a target beforehand, and the answer itself.
struct Aim {
    std::string_view before;
    std::string_view answer;
};

ActionPart with_aim(const ActionPart& part, Aim aim);

/// The raw keys of `chain` followed by those of `part`; only the first part gets the opening.
std::string chained(std::string_view chain, const ActionPart& part);
