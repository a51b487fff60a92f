#include "lore/lists.h"

#include "core/text.h"
#include "core/version.h"
#include "lore/game_file.h"
#include "model/items.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr size_t MAX_MONSTERS = 1152;
constexpr size_t MAX_KINDS = 1024;
constexpr size_t MAX_ARTIFACTS = 512;

// Files up to these versions have other line formats.
constexpr version_type OLD_MONSTER_FORMAT{3, 4, 0};
constexpr version_type OLD_KIND_FORMAT{4, 0, 0};
constexpr version_type OLD_ARTIFACT_FORMAT{3, 4, 0};

/// What the F lines have said about the newest monster.
struct MonsterMarks {
    bool discard = false;
    bool any_colour = false;
    bool multi_colour = false;

    void note(std::string_view flags) {
        discard |= contains(flags, "JOKECAVRUND") || contains(flags, "PET") || contains(flags, "NEUTRAL");
        any_colour |= contains(flags, "ATTR_ANY");
        multi_colour |= contains(flags, "ATTR_MULTI");
    }
};

void settle_newest_monster(MonsterMarks marks) {
    if (monster_list.empty()) return;
    if (marks.discard) {
        monster_list.pop_back();
    } else if (marks.any_colour) {
        monster_list.back().any_colour = true;
    } else if (marks.multi_colour) {
        monster_list.back().breath_coloured = true;
    }
}

MonsterEntry read_monster(GameFile& file, const GameLine& head, MonsterMarks& marks) {
    MonsterEntry monster{head.number(0), cut(*head.name(), MAX_SHORT_TEXT)};
    while (auto line = file.next()) {
        if (line->tag() == 'N') { // the record has no G line, and the next one is not to be lost
            file.put_back(std::move(*line));
            break;
        }
        if (line->tag() == 'F') marks.note(line->text);

        // Read by position, since the symbol may itself be a colon.
        if (const std::string_view looks = line->body(); line->tag() == 'G' && looks.size() >= 3) {
            monster.symbol = looks[0];
            monster.colour_letter = looks[2];
            break;
        }
    }
    return monster;
}

/// The next N line; none at the end of the file, and in a file that is too old.
std::optional<GameLine> next_head(GameFile& file, const version_type& old_format) {
    while (const auto line = file.next()) {
        if (line->tag() == 'V') file.note_version(*line);
        if (line->tag() == 'N') return file.is_newer_than(old_format) ? line : std::nullopt;
    }
    return std::nullopt;
}

/// Without the marks for the article ("& ") and the plural ('~').
std::string plain_kind_name(std::string_view pattern) {
    std::string name;
    for (size_t i = 0; i < pattern.size(); i++) {
        if (pattern[i] == '&') {
            i++;
        } else if (pattern[i] != '~') {
            name += pattern[i];
        }
    }
    return name;
}

int smallest_rarity(std::string_view allocations) {
    int smallest = RARITY_UNFINDABLE;
    for (size_t i = 0; i < allocations.size(); i++) {
        if (allocations[i] == '/') smallest = std::min(smallest, leading_number(skip(allocations, i + 1)));
    }
    return smallest;
}

KindEntry read_kind(GameFile& file, std::string_view name) {
    KindEntry kind{plain_kind_name(name)};
    while (const auto line = file.next_in_record()) {
        if (line->tag() == 'A') kind.rarity = smallest_rarity(line->body());
        if (line->tag() == 'I') {
            kind.tval = line->number(0);
            kind.sval = line->number(1);
            if (kind.tval == TV_TRAP_KIT) kind.name += " Trap Kit";
        }
    }
    kind.name = cut(kind.name, MAX_SHORT_TEXT);
    return kind;
}

struct ArtifactRecord {
    int tval = 0;
    int sval = 0;
    int rarity = 1;
    bool unfindable = false;
    bool special_gene = false;
};

/// A record without an I line is of the kind of the one before it.
ArtifactRecord read_artifact(GameFile& file, const ArtifactRecord& previous) {
    ArtifactRecord record{previous.tval, previous.sval};
    bool powers_seen = false;
    bool flags_seen = false;
    while (const auto line = file.next()) {
        const char tag = line->tag();
        record.special_gene = tag == 'F' && contains(line->text, "SPECIAL_GENE");
        // A record may lack its P line, but the next one begins at its N line all the same.
        if (tag == 'N' || (flags_seen && tag != 'F') || record.special_gene) {
            if (powers_seen || tag == 'N') file.put_back(*line);
            break;
        }

        powers_seen |= tag == 'P';
        flags_seen |= tag == 'F';
        if (tag == 'I') {
            record.tval = line->number(0);
            record.sval = line->number(1);
        } else if (tag == 'W') {
            record.rarity = line->number(1);
            record.unfindable |= record.rarity == RARITY_UNFINDABLE;
        }
    }
    return record;
}

/// An artifact needs both its own luck and that of its kind; the rarer of the two drags the other along.
int combined_rarity(int64_t own, int64_t kind) {
    own = std::max<int64_t>(own, 1);
    if (kind <= 0) return (10000 / own) * (10000 / own) / 100;

    const auto drag = [](int64_t rarity) { return rarity * rarity / 500 + rarity; };
    const int64_t own_drag = drag(own);
    if (own < kind) own = std::min<int64_t>(own + drag(kind), 100);
    if (kind < own) kind = std::min<int64_t>(kind + own_drag, 100);
    return (10000 / kind) * (10000 / own) / 100;
}

ArtifactEntry artifact_entry(const GameLine& head, const ArtifactRecord& record) {
    const auto kind = std::ranges::find_if(
        kind_list, [&](const KindEntry& entry) { return entry.tval == record.tval && entry.sval == record.sval; });
    const bool kind_known = kind != kind_list.end();

    std::string name(*head.name());
    if (kind_known) name = "The " + kind->name + " " + name;
    return {head.number(0), cut(name, MAX_SHORT_TEXT), combined_rarity(record.rarity, kind_known ? kind->rarity : 0),
            record.special_gene};
}

} // namespace

void init_monster_list() {
    monster_list.clear();
    GameFile file(MONSTER_FILE, {.special_servers = true, .halloween_jokes = true});
    MonsterMarks marks;
    bool in_entry = false; // the lines of a record without a name belong to no monster
    while (const auto line = file.next()) {
        const char tag = line->tag();
        if (tag == 'V') file.note_version(*line);
        if (tag != 'N' && tag != 'F' && tag != 'W') continue;
        if (!file.is_newer_than(OLD_MONSTER_FORMAT)) break;

        if (tag == 'N') {
            settle_newest_monster(std::exchange(marks, {}));
            in_entry = line->name().has_value();
            if (in_entry) monster_list.push_back(read_monster(file, *line, marks));
            if (monster_list.size() == MAX_MONSTERS) break;
        } else if (in_entry) {
            if (tag == 'F') marks.note(line->text);
            if (tag == 'W' && !line->halloween) monster_list.back().level = line->number(0);
        }
    }
    settle_newest_monster(marks);
}

void init_kind_list() {
    kind_list.clear();
    GameFile file(KIND_FILE, {});
    while (const auto head = next_head(file, OLD_KIND_FORMAT)) {
        if (head->name() && head->number(0) != 0) kind_list.push_back(read_kind(file, *head->name()));
        if (kind_list.size() == MAX_KINDS) break;
    }
}

void init_artifact_list() {
    artifact_list.clear();
    GameFile file(ARTIFACT_FILE, {.special_servers = true});
    ArtifactRecord record;
    while (const auto head = next_head(file, OLD_ARTIFACT_FORMAT)) {
        if (head->name().value_or("").size() < 2) continue;
        record = read_artifact(file, record);
        if (!record.unfindable) artifact_list.push_back(artifact_entry(*head, record));
        if (artifact_list.size() == MAX_ARTIFACTS) break;
    }
}
