/*
 * Reads pref files line by line and applies each line at once to the macros, keymaps, options,
 * window flags and symbols. process_pref_file opens the file and passes its lines to
 * process_pref_file_aux, which picks a handler by the first letter; a % line leads back to
 * process_pref_file for an included file. Two variables outlive a single line: pending_action
 * links an A line to the macros after it, and open_files stops a file from including itself.
 */
#include "files/pref_files.h"

#include "console/keymap.h"
#include "console/macros.h"
#include "core/numbers.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "files/key_notation.h"
#include "model/client_setup.h"
#include "model/options.h"
#include "model/server.h"
#include "model/windows.h"
#include "platform/files.h"
#include "platform/library.h"
#include "view/immediate_options.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

/// Set by an 'A' line for the macros that follow it.
std::optional<std::string> pending_action;

/// The file being read and those that include it.
std::set<std::string> open_files;

/// One line of any length, or none at the end of the file.
std::optional<std::string> my_fgets2(const File& file) {
    constexpr size_t TAB_WIDTH = 8;

    // Peeking tells the end of the file from an empty line, which gives an empty string instead.
    if (my_fpeekc(file) < 0) return std::nullopt;

    std::string line;
    for (int c = my_fgetc(file); c >= 0 && c != '\r' && c != '\n'; c = my_fgetc(file)) {
        if (c == '\t') line.append(TAB_WIDTH, ' ');
        if (is_printable(c)) line += static_cast<char>(c);
    }
    // Makes CR LF count as one line end. A blank line after a bare LF is swallowed too, which
    // changes nothing, as empty lines have no meaning here.
    if (my_fpeekc(file) == '\n') my_fgetc(file);
    return line;
}

/// Where the first field ends. A separator does not count behind a backslash, or in quotes as in ':'.
size_t field_end(std::string_view text) {
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == ':' || text[i] == '/') return i;
        if (text[i] == '\\') {
            // Together with the loop's own step this passes the backslash and the character behind
            // it.
            i++;
        } else if (text[i] == '\'') {
            // With the loop's step this passes three characters for ':' and four for '\n'. In
            // ':':5 the first field therefore ends at index 3.
            i += prefix(skip(text, i), "'\\") ? 3 : 2;
        }
    }
    return text.npos;
}

/// At most `count` fields, of which the last holds the rest.
std::vector<std::string> tokenize(std::string_view text, size_t count) {
    std::vector<std::string> fields;
    // With a count of 3, 1:2:3:4 becomes 1, 2 and 3:4.
    for (size_t end; fields.size() + 1 < count && (end = field_end(text)) != text.npos; text.remove_prefix(end + 1)) {
        fields.push_back(cut(text, end));
    }
    fields.emplace_back(text);
    return fields;
}

/// The fields as numbers in C's notation; none when there are too few.
template <size_t N>
std::optional<std::array<int, N>> numbers_in(std::string_view body) {
    const auto fields = tokenize(body, N);
    if (fields.size() != N) return std::nullopt;

    std::array<int, N> numbers;
    // Base 0 accepts 0x1F as 31 and 010 as 8. Text without a number gives 0, and values beyond an
    // int are held at its limits.
    for (size_t i = 0; i < N; i++) numbers[i] = saturate(std::strtoll(fields[i].c_str(), nullptr, 0));
    return numbers;
}

// The body is number:attr:symbol. `chars` must be at least as long as `attrs`, because the index
// is checked against `attrs` alone.
bool override_look(std::string_view body, std::span<uint8_t> attrs, std::span<uint8_t> chars, int offset = 0) {
    const auto numbers = numbers_in<3>(body);
    if (!numbers) return false;

    const auto [number, attr, symbol] = *numbers;
    // In 64 bits the offset cannot overflow a number that was held at the limit of an int.
    const int64_t index = int64_t{number} + offset;
    if (!has_index(attrs, index)) return false;

    // Zero means no change, so a line can set the colour or the symbol alone.
    if (attr) attrs[index] = attr;
    if (symbol) chars[index] = symbol;
    return true;
}

// Monster numbers in the file start behind twelve other entries: R:0 changes index 12.
bool override_monster(std::string_view body) {
    constexpr int FIRST_MONSTER = 12;
    return override_look(body, Client_setup.r_attr, Client_setup.r_char, FIRST_MONSTER);
}

/// A flavour that does not exist is passed over without complaint.
bool override_flavour(std::string_view body) {
    constexpr size_t FLAVOURS = 101;
    override_look(body, std::span(Client_setup.u_attr).first(FLAVOURS), Client_setup.u_char);
    // The result of override_look is dropped, and the fields are parsed again so that only a
    // malformed line counts as bad.
    return numbers_in<3>(body).has_value();
}

bool map_key(std::string_view body) {
    const auto numbers = numbers_in<3>(body);
    if (!numbers) return false;

    const auto [key, command, direction] = *numbers;
    const int dir = direction & KEYMAP_MASK;
    // After masking, 5 and anything above 9 become direction 0.
    keymap_set(key, {.command = command & KEYMAP_MASK, .dir = dir > 9 || dir == 5 ? 0 : dir});
    return true;
}

bool set_option(std::string_view name, bool value) {
    const auto option = std::ranges::find(option_info, name, &option_type::o_text);
    if (option == option_info.end()) return false;

    *option->o_var = value;
    // Called after the value is stored, with the option's position in option_info as its number.
    check_immediate_options(option - option_info.begin(), value, in_game);
    return true;
}

bool add_window_flag(std::string_view body) {
    const auto numbers = numbers_in<2>(body);
    if (!numbers) return false;

    const uint8_t window = (*numbers)[0], flag = (*numbers)[1];
    if (!has_index(window_flag, window)) return false;

    window_flag[window] |= 1u << flag % 32;
    // The remainder keeps the shift within 32 bits: flag 33 sets bit 1. Flags that are already set
    // stay.
    return true;
}

void add_macro(std::string_view trigger, MacroKind kind) {
    // The action is kept after use, even into the next file, so several triggers can share one A
    // line. A trigger before any A line is ignored.
    if (pending_action) macro_add(text_to_ascii(trigger), *pending_action, kind);
}

void report_bad_line(const std::string& line, const std::string& file_name) {
    std::printf("Error in '%s' parsing '%s'.\n", line.c_str(), file_name.c_str());
    std::fflush(stdout);
}

} // namespace

bool process_pref_file_aux(std::string_view line) {
    if (line.empty() || is_space(line[0]) || line[0] == '#') return true;
    if (line.size() < 2 || line[1] != ':') return false;

    const std::string_view body = line.substr(2);
    switch (line[0]) {
    // A file that cannot be included gives false, so the including file reports this line as bad.
    case '%': return process_pref_file(body);
    case 'R': return override_monster(body);
    case 'K': return override_look(body, Client_setup.k_attr, Client_setup.k_char);
    case 'F': return override_look(body, Client_setup.f_attr, Client_setup.f_char);
    case 'U': return override_flavour(body);
    case 'S': return map_key(body);
    case 'X': return set_option(body, false);
    case 'Y': return set_option(body, true);
    case 'W': return add_window_flag(body);
    // Decoded here once; add_macro decodes just the trigger.
    case 'A': pending_action = text_to_ascii(body); return true;
    case 'P': add_macro(body, MacroKind::normal); return true;
    case 'C': add_macro(body, MacroKind::command); return true;
    case 'H': add_macro(body, MacroKind::hybrid); return true;
    case 'D': macro_del(text_to_ascii(body)); return true;
    case 'E':
    case 'V': return true; // old files have these; they mean nothing now
    default: return false;
    }
}

bool process_pref_file(std::string_view name) {
    const std::string path = user_file(name);
    // If a includes b and b includes a, the second opening of a is refused here, which ends the
    // recursion.
    if (open_files.contains(path)) return false;

    const File file = my_fopen(path, "rb");
    if (!file) return false;

    // Puts the set back as it was on return, so a file may be included twice in a row, though not
    // inside itself.
    const ScopedValue includers(open_files, open_files);
    open_files.insert(path);
    while (const auto line = my_fgets2(file)) {
        // A bad line is reported and reading goes on with the next one.
        if (!process_pref_file_aux(*line)) report_bad_line(*line, std::string(name));
    }
    return true;
}
