// Cuts Lua 4.0 source into tokens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dialect {

struct SyntaxError {
    std::string complaint;
    std::string last_token;
    int line;
};

struct Token {
    enum class Kind { symbol, name, number, string, end };

    Kind kind = Kind::end;
    std::string_view spelling; // as in the source; reserved words count as symbols
    int line = 1;
    int last_line = 1; // where it ends, which is later for a long string over several lines
    int32_t number = 0;
    std::string text; // a string's bytes

    bool is(std::string_view symbol) const { return kind == Kind::symbol && spelling == symbol; }
};

class Lexer {
public:
    explicit Lexer(std::string_view source);

    /// Throws SyntaxError.
    Token next();

private:
    bool at_end() const { return position >= source.size(); }
    char peek(size_t ahead = 0) const { return position + ahead < source.size() ? source[position + ahead] : '\0'; }
    char take();
    bool accept(std::string_view text);
    void skip_while(bool (*belongs)(int));
    void skip_line();
    void skip_blanks_and_comments();
    std::string_view spelling() const { return source.substr(start, position - start); }
    /// The culprit is the text of the token being read, unless it cannot be shown.
    [[noreturn]] void fail(std::string complaint, std::optional<std::string> culprit = std::nullopt) const;

    Token::Kind read_word();
    int32_t read_number();
    std::string read_string();
    int read_escape();
    std::string read_long_string();
    void read_symbol();

    std::string_view source;
    size_t start = 0; // of the token being read
    size_t position = 0;
    int line = 1;
};

} // namespace dialect
