// Reading the game text files, whose lines are a tag and fields between colons and may stand under conditions.
#pragma once

#include "core/version.h"
#include "platform/files.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

constexpr std::string_view MONSTER_FILE = "r_info.txt";
constexpr std::string_view KIND_FILE = "k_info.txt";
constexpr std::string_view ARTIFACT_FILE = "a_info.txt";

/// Which conditional lines a reader drops. Every other condition counts as met.
struct DropRules {
    bool special_servers = false;
    bool halloween_jokes = false;
    bool old_shields = false;
};

/// A line of at least three characters, without its conditions.
struct GameLine {
    std::string text;
    bool halloween = false;

    char tag() const { return text[0]; }
    std::string_view body() const { return std::string_view(text).substr(2); }

    /// Fields count from 0 behind the tag. A missing one is empty, or 0.
    std::string_view field(int index) const;
    int number(int index) const;

    /// All that follows the first field, colons included; none when nothing but that field is there.
    std::optional<std::string_view> name() const;
};

/// A missing file reads as an empty one.
class GameFile {
public:
    GameFile(std::string_view name, DropRules rules);

    std::optional<GameLine> next();
    void put_back(GameLine line) { held_back = std::move(line); }

    /// Moves behind the N line with this index, whatever conditions it stands under.
    bool find_record(int index);

    /// None at the next N line, which is left to be read.
    std::optional<GameLine> next_in_record();

    /// Takes the file's version from a V line.
    void note_version(const GameLine& line);
    bool is_newer_than(const version_type& other) const { return ::is_newer_than(version, other); }

private:
    File file;
    DropRules rules;
    version_type version;
    std::optional<GameLine> held_back;
};
