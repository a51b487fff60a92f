/*
 * Ranks the entries of a list against the typed text. For a name or number, first_of picks up to
 * two favourites, an exact hit and a name that begins with the text, and ranked puts them ahead of
 * the remaining matches. The results point into monster_list and artifact_list, so they hold only
 * while those lists are left unchanged.
 */
#include "lore/search.h"

#include "core/text.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

bool has_number(const auto& entry, std::string_view text) {
    return is_number_search(text) && entry.code != 0 && entry.code == leading_number(skip(text, 1));
}

template <class Entry>
const Entry* first_of(std::span<const Entry> entries, auto matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? nullptr : &*found;
}

/// The favourites that exist, and behind them the other entries that match.
template <class Entry>
std::vector<const Entry*> ranked(std::vector<const Entry*> favourites, std::span<const Entry> entries, auto matches) {
    // A favourite that was not found arrives as null. The two must not be the same entry, since
    // repeats are weeded out only among the entries added behind them.
    std::erase(favourites, nullptr);
    std::vector<const Entry*> found = favourites;
    for (const Entry& entry : entries) {
        if (entry.code != 0 && matches(entry) && !std::ranges::count(favourites, &entry)) found.push_back(&entry);
    }
    return found;
}

auto name_contains(std::string_view text) {
    return [text](const auto& entry) { return contains(upper_case(entry.name), text); };
}

bool looks_like(const MonsterEntry& monster, std::string_view symbol_and_colour) {
    // The '!' is already gone here: "Dr" asks for the symbol D in the colour r, while a bare "!"
    // leaves an empty text and matches no monster.
    if (!symbol_and_colour.starts_with(monster.symbol)) return false;
    if (symbol_and_colour.size() == 1) return true;

    switch (const char filter = symbol_and_colour[1]) {
    case 'm': return monster.any_colour;
    case 'M': return monster.breath_coloured;
    default: return monster.colour_letter == filter && !monster.any_colour && !monster.breath_coloured;
    }
}

} // namespace

std::vector<const MonsterEntry*> find_monsters(std::string_view text) {
    // Taking subspan(1) of an empty list is undefined, so this test has to come first.
    if (monster_list.empty()) return {};

    // The first entry of the file is the player.
    const auto monsters = std::span<const MonsterEntry>(monster_list).subspan(1);
    if (text.empty()) return ranked({}, monsters, name_contains(text));
    if (is_symbol_search(text)) {
        const auto matches = [&](const MonsterEntry& monster) { return looks_like(monster, skip(text, 1)); };
        return ranked({first_of(monsters, matches)}, monsters, matches);
    }

    const auto exact = first_of(monsters, [&](const MonsterEntry& monster) {
        return upper_case(monster.name) == text || has_number(monster, text);
    });
    const auto begun = first_of(monsters, [&](const MonsterEntry& monster) {
        // An exact name also begins with the text, so without the first test it would be listed
        // twice.
        return &monster != exact && prefix(upper_case(monster.name), text);
    });
    return ranked({exact, begun}, monsters, name_contains(text));
}

std::vector<const ArtifactEntry*> find_artifacts(std::string_view text) {
    std::span<const ArtifactEntry> artifacts = artifact_list;
    if (text.empty() || is_symbol_search(text)) return ranked({}, artifacts, name_contains(text));

    const std::string with_article = "THE " + std::string(text);
    const auto exact = first_of(artifacts, [&](const ArtifactEntry& artifact) {
        const std::string name = upper_case(artifact.name);
        return name == text || name == with_article || has_number(artifact, text);
    });
    // Only entries ahead of the exact hit can become the second favourite, which also keeps the
    // two apart: with the hit at index 3, entries 0 to 2 are searched.
    const auto before_exact = exact ? artifacts.first(exact - artifacts.data()) : artifacts;
    const auto begun = first_of(before_exact, [&](const ArtifactEntry& artifact) {
        const std::string name = upper_case(artifact.name);
        return prefix(name, text) || prefix(name, with_article);
    });
    return ranked({exact, begun}, artifacts, name_contains(text));
}
