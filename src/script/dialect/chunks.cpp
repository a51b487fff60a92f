#include "script/dialect/chunks.h"

#include "script/dialect/frames.h"
#include "script/dialect/globals.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/lexer.h"
#include "script/dialect/translator.h"

#include <string>

namespace dialect {
namespace {

constexpr size_t MAX_TOKEN_SHOWN = 50;

struct Chunk {
    std::string_view source, name;
};

std::string translated(lua_State* L, const Chunk& chunk) {
    if (is_precompiled(chunk.source)) raise(L, "cannot run pre-compiled code");
    try {
        return Translator::translate(chunk.source, [L] { check_time(L); });
    } catch (const SyntaxError& error) {
        raise(L, error.complaint + ";\n  last token read: `" + error.last_token.substr(0, MAX_TOKEN_SHOWN) +
                     "' at line " + std::to_string(error.line) + " in " + short_source(chunk.name));
    }
}

int compile(lua_State* L) {
    const auto& chunk = *static_cast<const Chunk*>(lua_touserdata(L, 1));
    const std::string text = translated(L, chunk);
    if (luaL_loadbufferx(L, text.data(), text.size(), std::string(chunk.name).c_str(), "t") != LUA_OK) lua_error(L);
    push_environment(L);
    lua_setupvalue(L, -2, 1);
    return 1;
}

} // namespace

Outcome run_text(lua_State* L, std::string_view source, std::string_view name) {
    Chunk chunk{source, name};
    lua_pushcfunction(L, compile);
    lua_pushlightuserdata(L, &chunk);
    const Outcome compiled = protected_call(L, 1);
    if (compiled != Outcome::done) return compiled == Outcome::memory_error ? compiled : Outcome::syntax_error;
    return protected_call(L, 0);
}

Outcome run_file(lua_State* L, std::string_view name) {
    const auto source = Interpreter::of(L).surroundings.read_file(name);
    if (!source) return Outcome::file_error;
    // Counts the text against the memory limit, however deeply files run each other.
    push_text(L, *source);
    const int text = lua_gettop(L);
    const Outcome outcome = run_text(L, *source, "@" + std::string(name));
    lua_remove(L, text);
    return outcome;
}

} // namespace dialect
