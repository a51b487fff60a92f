/*
 * Translates between key bytes and their written form. Reading goes one key at a time:
 * spelling_length says how many characters belong to the key, and spelled_key decodes exactly
 * those. Writing looks for a named escape first and falls back on the plain character, ^ or
 * hexadecimal.
 */
#include "files/key_notation.h"

#include "core/text.h"
#include "term/keys.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

struct NamedKey {
    char letter; // follows a backslash
    int key;
};

// Searched by letter when reading and by key when writing. Backslash and ^ are listed so that they
// are written escaped and do not start an escape when read back.
constexpr NamedKey NAMED_KEYS[]{{'e', ESCAPE}, {'w', MACRO_WAIT}, {'\\', '\\'}, {'^', '^'}, {'s', ' '},
                                {'b', '\b'},   {'n', '\n'},       {'r', '\r'},  {'t', '\t'}};

// Anything but a digit counts as 0, so a malformed number still gives a key.
int deoct(char c) { return is_digit(c) ? c - '0' : 0; }

int dehex(char c) {
    const int letter = to_lower(c);
    return letter >= 'a' && letter <= 'f' ? letter - 'a' + 10 : deoct(c);
}

/// How many characters the first key of a text is written with.
size_t spelling_length(std::string_view notation) {
    if (notation[0] == '^') return 2;
    if (notation[0] != '\\') return 1;

    // Octal numbers start with 0 to 3, as \377 is the largest that fits a byte.
    const bool numbered = notation.size() > 1 && is_one_of(notation[1], "x0123");
    return numbered ? 4 : 2;
}

/// None for an escape that means nothing.
std::optional<uint8_t> spelled_key(std::string_view spelling) {
    if (spelling.size() == 1) return spelling[0];
    if (spelling[0] == '^') return ctrl(spelling[1]);
    // \x41 gives 16 * 4 + 1 = 65. This test must precede the octal one, since both spellings have
    // four characters.
    if (spelling[1] == 'x') return 16 * dehex(spelling[2]) + dehex(spelling[3]);
    // \101 gives 64 + 0 + 1 = 65.
    if (spelling.size() == 4) return 64 * deoct(spelling[1]) + 8 * deoct(spelling[2]) + deoct(spelling[3]);

    const auto named = std::ranges::find(NAMED_KEYS, spelling[1], &NamedKey::letter);
    if (named == std::end(NAMED_KEYS)) return std::nullopt;
    return named->key;
}

std::string spelling_of(uint8_t key) {
    const auto named = std::ranges::find(NAMED_KEYS, key, &NamedKey::key);
    if (named != std::end(NAMED_KEYS)) return {'\\', named->letter};
    if (is_printable(key)) return {static_cast<char>(key)};
    if (key < ' ') return {'^', static_cast<char>(key + '@')};
    return {'\\', 'x', hexify(key / 16), hexify(key)};
}

} // namespace

std::string text_to_ascii(std::string_view notation) {
    std::string keys;
    while (!notation.empty()) {
        const size_t length = spelling_length(notation);
        // An escape cut off by the end of the text is dropped; spelled_key relies on having all
        // its characters.
        if (length > notation.size()) break;

        const auto key = spelled_key(notation.substr(0, length));
        // An unknown escape is nullopt, which does not equal 0, so it is skipped and reading goes
        // on.
        if (key == 0) break; // zero is no key: it ends the sequence
        if (key) keys += static_cast<char>(*key);
        notation.remove_prefix(length);
    }
    return keys;
}

std::string ascii_to_text(std::string_view keys) {
    std::string notation;
    for (char key : keys) notation += spelling_of(key);
    return notation;
}
