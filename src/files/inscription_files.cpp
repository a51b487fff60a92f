#include "files/inscription_files.h"

#include "console/top_line.h"
#include "core/text.h"
#include "core/version.h"
#include "model/inscriptions.h"
#include "platform/files.h"
#include "platform/library.h"

#include <algorithm>
#include <optional>
#include <string>

// A file is a header line, and then each rule's pattern and tag on a line of their own.

namespace {

std::string path_of(std::string_view name) { return user_file(with_extension(name, ".ins")); }

/// Consumes a whole line, however little of it is kept.
std::optional<std::string> read_line(std::string_view& lines, size_t length) {
    if (lines.empty()) return std::nullopt;
    std::string_view line = take_until(lines, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    return cut(line, length);
}

/// The rule that has this pattern already, else an unused one, else the next one to be overwritten.
InscriptionRule& place_for(std::string_view pattern, size_t& overwritten) {
    for (std::string_view wanted : {pattern, std::string_view()}) {
        const auto rule = std::ranges::find(auto_inscription_rules, wanted, &InscriptionRule::match);
        if (rule != auto_inscription_rules.end()) return *rule;
    }
    return auto_inscription_rules[overwritten++];
}

} // namespace

void save_auto_inscriptions(std::string_view name) {
    std::string text = "Auto-Inscriptions file for Quellor v" + release_number() + '\n';
    for (const auto& [match, tag] : auto_inscription_rules) text += match + '\n' + tag + '\n';

    c_msg_print(write_file(path_of(name), text) ? "Auto-inscriptions saved." : "Saving Auto-inscriptions failed!");
}

void load_auto_inscriptions(std::string_view name) {
    const std::string content = read_file(path_of(name)).value_or("");
    std::string_view lines = content;
    take_until(lines, '\n'); // the header

    size_t overwritten = 0;
    for (size_t pair = 0; pair < auto_inscription_rules.size(); pair++) {
        const auto pattern = read_line(lines, MAX_RULE_PATTERN);
        const auto tag = read_line(lines, MAX_RULE_TAG);
        if (!pattern) return;
        if (pattern->empty()) continue;

        InscriptionRule& rule = place_for(*pattern, overwritten);
        rule.match = *pattern;
        if (tag) rule.tag = *tag;
    }
}
