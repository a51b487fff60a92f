/*
 * Reads a game text file line by line, stripping leading conditions and dropping lines that the
 * reader's rules exclude. The record functions draw on next(), and the one line that can be held
 * back is returned before the file is read on.
 */
#include "lore/game_file.h"

#include "core/scoped_value.h"
#include "core/text.h"
#include "platform/library.h"

namespace {

// A condition closed with '$' is tested only against the special servers, one closed with '!' only
// against the other two rules.
bool is_dropped(std::string_view line, char separator, DropRules rules) {
    if (separator == '$') {
        return rules.special_servers &&
               (prefix(line, "$RPG_SERVER") || prefix(line, "$TEST_SERVER") || prefix(line, "$ARCADE_SERVER"));
    }
    return (rules.halloween_jokes && prefix(line, "$HALLOWEEN") && contains(line, "JOKECAVRUND")) ||
           (rules.old_shields && prefix(line, "$USE_NEW_SHIELDS"));
}

// Conditions may be stacked: "$A$%B!N:5:x" becomes "N:5:x". One that is never closed drops the
// line, and so does a rest of two characters or fewer, which leaves tag() and body() something to
// read.
std::optional<GameLine> without_conditions(std::string_view line, DropRules rules) {
    bool halloween = false;
    while (prefix(line, "$") || prefix(line, "%")) {
        const size_t end = line.find_first_of("$!", 1);
        if (end == line.npos || is_dropped(line, line[end], rules)) return std::nullopt;
        if (line[end] == '$' && prefix(line, "$HALLOWEEN")) halloween = true;
        line.remove_prefix(end + 1);
    }
    if (line.size() <= 2) return std::nullopt;
    return GameLine{std::string(line), halloween};
}

} // namespace

std::string_view GameLine::field(int index) const {
    std::string_view rest = body();
    for (int i = 0; i < index; i++) take_until(rest, ':');
    return take_until(rest, ':');
}

int GameLine::number(int index) const { return leading_number(field(index)); }

// A body of "5:a:b" gives "a:b", and "5:" gives an empty name rather than none.
std::optional<std::string_view> GameLine::name() const {
    if (!contains(body(), ":")) return std::nullopt;
    return skip(body(), field(0).size() + 1);
}

GameFile::GameFile(std::string_view name, DropRules rules)
    : file(my_fopen(path_build(CAVRUND_DIR_GAME, name), "r")), rules(rules) {}

std::optional<GameLine> GameFile::next() {
    if (held_back) return std::exchange(held_back, std::nullopt);
    if (!file) return std::nullopt;
    while (const auto text = my_fgets(file)) {
        if (const auto line = without_conditions(*text, rules)) return line;
    }
    return std::nullopt;
}

bool GameFile::find_record(int index) {
    // The search goes on from the current place without rewinding, so a miss uses up the file.
    const ScopedValue unconditional(rules, {});
    while (const auto line = next()) {
        if (line->tag() == 'N' && line->number(0) == index) return true;
    }
    return false;
}

std::optional<GameLine> GameFile::next_in_record() {
    auto line = next();
    if (!line || line->tag() != 'N') return line;
    put_back(*line);
    return std::nullopt;
}

void GameFile::note_version(const GameLine& line) {
    std::string_view rest = line.body();
    // A version such as "4.2" leaves the patch number as it was.
    for (int* component : {&version.major, &version.minor, &version.patch}) {
        if (rest.empty()) return;
        *component = leading_number(take_until(rest, '.'));
    }
}
