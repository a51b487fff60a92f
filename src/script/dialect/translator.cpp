#include "script/dialect/translator.h"

#include "script/dialect/names.h"

#include <algorithm>

namespace dialect {
namespace {

constexpr size_t MAX_SOURCE_BYTES = 4 << 20;
constexpr size_t MAX_ENCLOSURES = 200;
constexpr size_t MAX_UPVALUES = 200;

std::string cited(std::string_view symbol) { return "`" + std::string(symbol) + "'"; }

} // namespace

std::string Translator::translate(std::string_view source, std::function<void()> on_token, size_t max_nesting) {
    Translator translator(source, std::move(on_token), max_nesting);
    translator.check_limit(source.size(), MAX_SOURCE_BYTES, "bytes in a chunk");
    translator.block();
    if (translator.token.kind != Token::Kind::end) translator.fail("<eof> expected");
    translator.enclose_chunk();
    return std::move(translator.out);
}

Translator::Nested::Nested(Translator& translator) : depth(translator.depth) {
    translator.check_limit(++depth, translator.max_nesting, "syntax levels");
}

void Translator::advance() {
    on_token();
    mark();
    token = following ? std::move(*following) : lexer.next();
    following.reset();
}

const Token& Translator::look_ahead() {
    if (!following) following = lexer.next();
    return *following;
}

bool Translator::accept(std::string_view symbol) {
    if (!token.is(symbol)) return false;
    advance();
    return true;
}

/// Accepts a symbol that both languages spell alike.
bool Translator::copy(std::string_view symbol) {
    if (!accept(symbol)) return false;
    out.append(" ").append(symbol).append(" ");
    return true;
}

void Translator::expect(std::string_view symbol) {
    if (!accept(symbol)) fail(cited(symbol) + " expected");
}

void Translator::expect_closing(std::string_view symbol, std::string_view opener, int opened_at) {
    if (!token.is(symbol) && token.line != opened_at) {
        fail(cited(symbol) + " expected (to close " + cited(opener) + " at line " + std::to_string(opened_at) + ")");
    }
    expect(symbol);
}

std::string_view Translator::expect_name() {
    if (token.kind != Token::Kind::name) fail("<name> expected");
    const std::string_view name = token.spelling;
    advance();
    return name;
}

/// The culprit is the current token unless told otherwise, a string as it reads with its escapes in place; the line is
/// where the lexer stands, at the end of the token.
void Translator::fail(std::string complaint, std::string_view culprit) const {
    std::string shown(culprit);
    if (shown.empty() && token.kind == Token::Kind::string && !token.spelling.starts_with('[')) {
        shown = token.spelling.front() + token.text + token.spelling.front();
    } else if (shown.empty()) {
        shown = token.spelling;
    }
    throw SyntaxError{std::move(complaint), std::move(shown), token.last_line};
}

void Translator::check_limit(size_t count, size_t limit, std::string_view what) const {
    if (count > limit) fail("too many " + std::string(what) + " (limit=" + std::to_string(limit) + ")");
}

/// Brings the output to the current token's line and tells where that token's translation will begin.
size_t Translator::mark() {
    for (; out_line < token.line; out_line++) out += '\n';
    return out.size();
}

/// Lua 4.0 gives an operation the line where its last operand ends; Lua 5.4 gives a call the line where the called
/// value begins, and an operator its own line. So the newlines from `from` to `to` go before the text there, which
/// moves it to a later line; that has no other effect where nothing within calls or defines a function.
void Translator::move_to_last_line(size_t from, size_t to) {
    std::stable_partition(out.begin() + from, out.begin() + to, [](char c) { return c == '\n'; });
}

void Translator::enclose(Expression& expression, std::string_view before, std::string_view after) {
    check_limit(++expression.enclosures, MAX_ENCLOSURES, "syntax levels");
    out.insert(expression.start, before);
    out += after;
    if (expression.kind == Kind::table) expression.kind = Kind::value;
}

void Translator::declare(std::string_view name) {
    functions.back().locals.push_back(name);
    check_limit(functions.back().locals.size(), MAX_LOCALS, "local variables");
}

/// Lua 5.4 runs loops and calls without a hook, so each spends a little of the budget, and renews it when it is gone.
/// The text goes on the line of the next token, which has code of its own to run.
void Translator::count_down() {
    mark();
    const std::string budget(BUDGET);
    out += budget + "=" + budget + "-1 if " + budget + "<0 then " + budget + "=" + global(helper::RENEW) + "() end ";
}

/// The chunk is a function that Lua 5.4's chunk makes, and that holds the budget as an upvalue: it needs no room among
/// the chunk's locals, and the code that sets it runs before the script's own first line.
void Translator::enclose_chunk() {
    out.insert(0, "local " + std::string(BUDGET) + "=0 return function() ");
    out += " end";
}

/// How many functions further out `name` is a local: 0 for the current one, nothing for a global.
std::optional<size_t> Translator::functions_out_to(std::string_view name) const {
    for (size_t distance = 0; distance < functions.size(); distance++) {
        if (std::ranges::count(functions.rbegin()[distance].locals, name)) return distance;
    }
    return std::nullopt;
}

std::string Translator::variable(std::string_view name) const {
    const auto distance = functions_out_to(name);
    if (!distance) return global(name);
    if (*distance > 0) fail("cannot access a variable in outer scope", name);
    return local(name);
}

std::string Translator::upvalue(std::string_view name) {
    const auto distance = functions_out_to(name);
    if (!distance && functions.size() == 1) fail("cannot access upvalue in main", name);
    if (distance && *distance != 1) fail("upvalue must be global or local to immediately outer scope", name);

    auto& upvalues = functions.back().upvalues;
    if (!std::ranges::count(upvalues, name)) upvalues.push_back(name);
    check_limit(upvalues.size(), MAX_UPVALUES, "upvalues");
    return std::string(UPVALUE_PREFIX).append(name);
}

std::string Translator::quoted(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        switch (c) {
        case '\n': literal += "\\n"; break;
        case '\r': literal += "\\r"; break;
        case '"':
        case '\\': literal += '\\'; [[fallthrough]];
        default: literal += c;
        }
    }
    return literal + '"';
}

std::string Translator::global(std::string_view name) { return "_ENV[" + quoted(name) + "]"; }

std::string Translator::local(std::string_view name) { return std::string(LOCAL_PREFIX).append(name); }

std::string Translator::state_local(std::string_view name) { return std::string(STATE_PREFIX).append(name); }

} // namespace dialect
