/*
 * Holds the macros in a vector in the order of adding, one for each trigger, which macro_add()
 * ensures by searching before it inserts. For the keys read so far, macro_ready() gives the best
 * match and macro_maybe() tells whether more keys could complete another. Pointers and spans given
 * out refer into the vector, so a change to the table can invalidate them.
 */
#include "console/macros.h"

#include "core/text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<Macro> macros;

auto find(std::string_view trigger) { return std::ranges::find(macros, trigger, &Macro::trigger); }

bool is_usable(const Macro& macro, MacroScope scope) {
    if (macro.kind == MacroKind::command) return scope.command;
    if (macro.kind == MacroKind::hybrid) return scope.hybrid;
    return true;
}

/// No key is the byte 0, so a sequence ends there.
std::string key_sequence(std::string_view keys) { return std::string(until_nul(keys)); }

} // namespace

void macro_add(std::string_view trigger, std::string_view action, MacroKind kind) {
    Macro macro{key_sequence(trigger), key_sequence(action), kind};
    // An empty trigger would match the start of any keys in macro_ready().
    if (macro.trigger.empty()) return;

    // Replacing comes before the size check, so a full table still takes changes to its macros.
    if (const auto existing = find(macro.trigger); existing != macros.end()) {
        *existing = std::move(macro);
    } else if (macros.size() < MACRO_TABLE_SIZE) {
        macros.push_back(std::move(macro));
    }
}

bool macro_del(std::string_view trigger) {
    const auto macro = find(trigger);
    if (macro == macros.end()) return false;
    macros.erase(macro);
    return true;
}

void macro_wipe() { macros.clear(); }

std::span<const Macro> macro_table() { return macros; }

const Macro* macro_find(std::string_view trigger) {
    const auto macro = find(trigger);
    return macro == macros.end() ? nullptr : &*macro;
}

bool macro_maybe(std::string_view keys, MacroScope scope) {
    return std::ranges::any_of(macros, [&](const Macro& macro) {
        // The trigger must be longer than the keys: for "ab", "abc" counts but "ab" itself
        // doesn't.
        return is_usable(macro, scope) && macro.trigger.size() > keys.size() && macro.trigger.starts_with(keys);
    });
}

const Macro* macro_ready(std::string_view keys, MacroScope scope) {
    const Macro* longest = nullptr;
    for (const Macro& macro : macros) {
        if (!is_usable(macro, scope) || !keys.starts_with(macro.trigger)) continue;
        if (!longest || macro.trigger.size() > longest->trigger.size()) longest = &macro;
    }
    return longest;
}
