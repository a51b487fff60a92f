// The macro table: sequences of keys that stand for other sequences.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class MacroKind {
    normal,  // expands everywhere
    command, // only at the command prompt
    hybrid,  // everywhere but in stores and while text is typed
};

struct Macro {
    std::string trigger;
    std::string action;
    MacroKind kind;
};

constexpr size_t MACRO_TABLE_SIZE = 512;

/// Adds a macro, or gives the one with this trigger a new action and kind. A full table takes no new ones.
void macro_add(std::string_view trigger, std::string_view action, MacroKind kind);
bool macro_del(std::string_view trigger);
void macro_wipe();

/// In the order in which they were added; good until the table changes.
std::span<const Macro> macro_table();
const Macro* macro_find(std::string_view trigger);

/// Which kinds expand at the moment; normal macros always do.
struct MacroScope {
    bool command;
    bool hybrid;
};

/// Whether further keys could make `keys` the trigger of a macro.
bool macro_maybe(std::string_view keys, MacroScope scope);

/// The macro with the longest trigger that `keys` begins with, or null.
const Macro* macro_ready(std::string_view keys, MacroScope scope);

/// The keys being read come from a macro's action.
inline bool parse_macro = false;

/// When a macro's item prompt finds nothing eligible, the keys that were meant for it are dropped.
enum class MissingItem { none, tag_or_name, rest_of_name, tag };
inline MissingItem macro_missing_item = MissingItem::none;
