/*
 * Turns a configuration file into lists of existing paths and disabled flags, indexed by event
 * number. read_audio_config() sets the folder, gets the file from open_config() and passes its
 * lines to parse_line(), which drops those without an event and files. Event names become numbers
 * through a map that is built at the first usable line.
 */
#include "audio/config.h"

#include "core/log.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/library.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

namespace {

constexpr size_t LINE_LIMIT = 2048;

/// A line such as ";hit = hit1.ogg hit2.ogg".
struct ConfigLine {
    bool disabled;
    std::string event;
    std::vector<std::string> files;
};

std::string_view take_word(std::string_view& text) { return take_until(text, ' '); }

// For the text "a b.ogg" c.ogg the name is a b.ogg, 7 characters long. Skipping 8 leaves the
// closing quote, which take_word() then removes. Without a closing quote, the rest of the text is
// the name.
std::string_view take_quoted(std::string_view& text) {
    const std::string_view name = text.substr(1, text.find('"', 1) - 1);
    text = skip(text, name.size() + 1);
    take_word(text);
    return name;
}

std::optional<ConfigLine> parse_line(std::string_view text, bool quoted_names) {
    ConfigLine line{.disabled = text.starts_with(';')};
    text = without_leading(text, ';');
    line.event = take_word(text);
    take_word(text);
    // In the example, hit is the event, and the equals sign was dropped unread. A line that names
    // no file is skipped even if it is disabled, so a bare ";hit =" does not disable the event.
    if (line.event.empty() || !is_letter(line.event.front()) || text.empty()) return std::nullopt;

    while (!text.empty()) {
        line.files.emplace_back(quoted_names && text.front() == '"' ? take_quoted(text) : take_word(text));
    }
    return line;
}

bool my_fexists(const std::string& path) { return my_fopen(path, "rb") != nullptr; }

File refuse(std::string_view fmt, const AudioConfigKind& kind, const std::string& path) {
    plog_fmt(fmt, kind.name, path, std::strerror(errno));
    return nullptr;
}

File open_config(const AudioConfigKind& kind, const std::string& path) {
    if (!check_file(path)) {
        const std::string default_path = path + ".default";
        const File original = my_fopen(default_path, "r");
        if (!original) return refuse("Failed to open default %s config (%s):\n    %s", kind, default_path);

        std::string copy;
        while (const auto line = my_fgets(original, LINE_LIMIT)) copy += *line + '\n';
        if (!write_file(path, copy)) return refuse("Failed to write %s config (%s):\n    %s", kind, path);
    }
    File file = my_fopen(path, "r");
    return file ? std::move(file) : refuse("Failed to open %s config (%s):\n    %s", kind, path);
}

/// Of events that share a name, the highest counts.
std::map<std::string, int> events_by_name(int count, std::string (*event_name)(int)) {
    std::map<std::string, int> events;
    // emplace() keeps an entry that is already there, so counting down lets the highest win: if
    // events 3 and 7 are both called hit, 7 goes in first and 3 is ignored.
    for (int event = count - 1; event >= 0; event--) events.emplace(event_name(event), event);
    return events;
}

} // namespace

std::optional<AudioConfig> read_audio_config(const AudioConfigKind& kind, std::string (*event_name)(int event)) {
    const std::string& folder = *kind.folder = path_build(CAVRUND_DIR_XTRA, kind.name);
    const File file = open_config(kind, path_build(folder, std::string(kind.name) + ".cfg"));
    if (!file) return std::nullopt;

    AudioConfig config{std::vector<EventFiles>(kind.events)};
    std::map<std::string, int> numbers;
    while (const auto text = my_fgets(file, LINE_LIMIT)) {
        const auto line = parse_line(*text, kind.quoted_names);
        if (!line) continue;

        // Without a pack no line gets this far, and the scripts are spared hundreds of questions at start-up.
        if (numbers.empty()) numbers = events_by_name(kind.events, event_name);
        if (!numbers.contains(line->event)) continue;

        EventFiles& event = config.events[numbers[line->event]];
        const size_t files_before = event.paths.size();
        // Several lines may name one event. Their files add up to the kind's limit, and a single
        // disabled line disables the whole event.
        event.disabled |= line->disabled;
        for (const std::string& name : line->files) {
            const std::string path = path_build(folder, name);
            if (event.paths.size() < kind.files_per_event && my_fexists(path)) event.paths.push_back(path);
        }
        if (event.paths.size() > files_before) config.lines_with_files++;
    }
    return config;
}
