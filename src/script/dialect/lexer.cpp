/*
 * Turns a script's text into tokens, one for each call of next(), which skips blanks and comments,
 * marks where the token starts and lets its first characters choose a reader. The readers move
 * `position` forward; what lies between `start` and `position` is the token's spelling, and also
 * what an error shows by default. Spellings are views into the source, which must therefore
 * outlive the tokens. Line numbers stay right because take() counts each line break, so no other
 * step may pass over one.
 */
#include "script/dialect/lexer.h"

#include "core/text.h"
#include "script/dialect/numbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <utility>

namespace dialect {
namespace {

// "in" is missing on purpose: outside a for statement it is an ordinary name.
constexpr auto RESERVED_WORDS =
    std::to_array<std::string_view>({"and", "break", "do", "else", "elseif", "end", "for", "function", "if", "local",
                                     "nil", "not", "or", "repeat", "return", "then", "until", "while"});

// Tried in order: "..." must stand before "..", or three dots would be read as ".." and ".".
constexpr auto LONG_SYMBOLS = std::to_array<std::string_view>({"...", "..", "==", "~=", "<=", ">="});

bool starts_word(int c) { return is_letter(c) || c == '_'; }
bool continues_word(int c) { return starts_word(c) || is_digit(c); }
bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

Lexer::Lexer(std::string_view source) : source(source) {
    if (peek() == '#') skip_line();
}

Token Lexer::next() {
    skip_blanks_and_comments();
    start = position;
    Token token{.line = line, .last_line = line};
    if (at_end()) {
        token.spelling = "<eof>";
        return token;
    }

    if (starts_word(peek())) {
        token.kind = read_word();
    } else if (is_digit(peek()) || (peek() == '.' && is_digit(peek(1)))) {
        token.kind = Token::Kind::number;
        token.number = read_number();
    } else if (peek() == '"' || peek() == '\'') {
        token.kind = Token::Kind::string;
        token.text = read_string();
    } else if (accept("[[")) {
        token.kind = Token::Kind::string;
        token.text = read_long_string();
    } else {
        token.kind = Token::Kind::symbol;
        read_symbol();
    }
    token.spelling = spelling();
    token.last_line = line;
    return token;
}

// Does not check for the end of the source, so callers must do so first.
char Lexer::take() {
    const char c = source[position++];
    if (c == '\n') line++;
    return c;
}

bool Lexer::accept(std::string_view text) {
    if (!source.substr(position).starts_with(text)) return false;
    position += text.size();
    return true;
}

void Lexer::skip_while(bool (*belongs)(int)) {
    while (belongs(peek())) take();
}

void Lexer::skip_line() { position = std::min(source.find('\n', position), source.size()); }

void Lexer::skip_blanks_and_comments() {
    // A comment ends with its line, even one that begins with "--[[".
    for (skip_while(is_blank); accept("--"); skip_while(is_blank)) skip_line();
}

void Lexer::fail(std::string complaint, std::optional<std::string> culprit) const {
    throw SyntaxError{std::move(complaint), culprit.value_or(std::string(spelling())), line};
}

Token::Kind Lexer::read_word() {
    skip_while(continues_word);
    return std::ranges::count(RESERVED_WORDS, spelling()) ? Token::Kind::symbol : Token::Kind::name;
}

/// A fraction or an exponent belongs to the numeral, and makes it malformed; so does a numeral that begins with a dot.
int32_t Lexer::read_number() {
    skip_while(is_digit);
    if (accept("..")) fail("ambiguous syntax (decimal point x string concatenation)");
    // ".5" and "3e+2" are read to their end only so that the error shows them whole; parse_number
    // refuses them.
    if (accept(".")) skip_while(is_digit);
    if (accept("e") || accept("E")) {
        if (peek() == '+' || peek() == '-') take();
        skip_while(is_digit);
    }
    // Large numerals wrap: 4294967297 becomes 1.
    const auto number = parse_number(spelling());
    if (!number) fail("malformed number");
    return *number;
}

/// An error names the string as far as it has been read, with its escapes in place.
std::string Lexer::read_string() {
    const char quote = take();
    std::string text;
    for (;;) {
        if (at_end() || peek() == '\n') fail("unfinished string", quote + text);
        const char c = take();
        if (c == quote) return text;
        // A backslash at the very end is kept as text, so that read_escape has a character to
        // take; the next turn then reports the unfinished string.
        if (c != '\\' || at_end()) {
            text += c;
        } else if (const int code = read_escape(); code <= UCHAR_MAX) {
            text += static_cast<char>(code);
        } else {
            fail("escape sequence too large", quote + text);
        }
    }
}

int Lexer::read_escape() {
    if (is_digit(peek())) {
        int code = 0;
        // At most three digits count: \0651 is character 65 followed by "1", while \300 gives 300,
        // which read_string refuses.
        for (int digits = 0; digits < 3 && is_digit(peek()); digits++) code = code * 10 + (take() - '0');
        return code;
    }
    constexpr std::string_view LETTERS = "abfnrtv", MEANINGS = "\a\b\f\n\r\t\v";
    const char c = take();
    const size_t known = LETTERS.find(c);
    // A character without a special meaning stands for itself. That includes a line break, so a
    // backslash before one carries a quoted string on to the next line.
    return static_cast<unsigned char>(known == LETTERS.npos ? c : MEANINGS[known]);
}

std::string Lexer::read_long_string() {
    const size_t first = position;
    // Brackets nest: [[a[[b]]c]] holds a[[b]]c, as only the last pair brings `open` back to 0.
    for (int open = 1; open > 0;) {
        if (at_end()) fail("unfinished long string");
        if (accept("[[")) {
            open++;
        } else if (accept("]]")) {
            open--;
        } else {
            take();
        }
    }
    return std::string(source.substr(first, position - first - 2));
}

void Lexer::read_symbol() {
    if (std::ranges::any_of(LONG_SYMBOLS, [this](std::string_view symbol) { return accept(symbol); })) return;
    const char c = take();
    if (c == '$') fail("unexpected `$' (pragmas are no longer supported)");
    // Such a byte cannot be shown as it is, so the error gives its code, as in 0x01.
    if (const auto code = static_cast<unsigned char>(c); std::iscntrl(code)) {
        char shown[8];
        std::snprintf(shown, sizeof shown, "0x%02X", code);
        fail("invalid control char", shown);
    }
}

} // namespace dialect
