/*
 * Chooses the text that an automatic rule would inscribe on an item. The search first rebuilds
 * what is already written on it, decides from that whether ordinary rules are barred, and then
 * walks the rules in array order until one yields its tag or ends the search. The inventory arrays
 * and the rules are only read: the tag is returned, not written to the item.
 */
#include "model/inscriptions.h"

#include "core/text.h"
#include "model/items.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> SERVER_MARKINGS{"cursed", "on sale", "stolen"};

bool is_server_marking(std::string_view text) { return std::ranges::count(SERVER_MARKINGS, text) > 0; }

/// Each segment is taken where it first occurs, with no backtracking.
bool matches(std::string_view pattern, std::string_view name) {
    // With "Potion?Cure" and "a Potion of Cure", "Potion" is found at 2, " of Cure" is left, and
    // the last segment need only occur somewhere in that.
    for (size_t length; (length = pattern.find(RULE_WILDCARD)) != pattern.npos;) {
        const size_t start = name.find(pattern.substr(0, length));
        if (start == name.npos) return false;

        name.remove_prefix(start + length);
        pattern.remove_prefix(length + 1);
        if (pattern.empty() || name.empty()) return false;
    }
    return contains(name, pattern);
}

/// What is written on the item, in braces: the name from its second brace on, and the part that the server marked.
std::string writing_on(int slot) {
    const std::string& name = inventory_name[slot];
    std::string writing(skip(name, name.find('{', name.find('{') + 1)));
    if (!inventory_inscription[slot]) return writing;

    // The closing brace is taken off so that the marked part can go inside: "{a}" with "b" marked
    // becomes "{a#b}", and no writing at all becomes "{#b}".
    if (writing.empty()) writing = "{}";
    writing.pop_back();
    const auto marked = cut(skip(name, inventory_inscription[slot]), std::max(inventory_inscription_len[slot], 0));
    return writing + '#' + marked + '}';
}

// The result is a view into the argument, which must outlive it.
std::string_view without_braces(std::string_view writing) {
    return writing.size() > 2 ? writing.substr(1, writing.size() - 2) : "";
}

/// Only what the player wrote is protected from ordinary rules.
bool is_free(std::string_view writing) {
    return writing.empty() || contains(writing, "% off}") ||
           (writing.ends_with('}') && is_server_marking(without_braces(writing)));
}

} // namespace

std::optional<std::string> auto_inscription_for(int slot, bool force) {
    const std::string& name = inventory_name[slot];
    if (!contains(name, "{")) return std::nullopt;

    const std::string writing = writing_on(slot);
    const bool is_protected = !force && !is_free(writing);

    for (const auto& [match, tag] : auto_inscription_rules) {
        const bool forces = match.starts_with(RULE_FORCES);
        if (match.empty() || (is_protected && !forces)) continue;
        // An item that already bears a forcing rule's tag keeps it: the search ends before the
        // pattern is tried, so no later rule can replace it.
        if (is_protected && tag == without_braces(writing)) break;
        if (!matches(without_leading(match, RULE_FORCES), name)) continue;

        // Such a tag could pass for the server's own marking in is_free and lose its protection,
        // so it ends the search without a result.
        if (contains(tag, "% off") || is_server_marking(tag)) break;
        return tag;
    }
    return std::nullopt;
}
