#include "script/dialect/chunks.h"

#include "core/text.h"
#include "script/dialect/frames.h"
#include "script/dialect/globals.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/lexer.h"
#include "script/dialect/names.h"
#include "script/dialect/translator.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace dialect {
namespace {

constexpr size_t MAX_TOKEN_SHOWN = 50;

struct Chunk {
    std::string_view source, name;
};

[[noreturn]] void raise_syntax_error(lua_State* L, std::string_view complaint, std::string_view last_token, int line,
                                     std::string_view name) {
    raise(L, std::string(complaint) + ";\n  last token read: `" + std::string(last_token.substr(0, MAX_TOKEN_SHOWN)) +
                 "' at line " + std::to_string(line) + " in " + short_source(name, ROOM_IN_SYNTAX_ERROR));
}

std::string_view without_prefix(std::string_view name) {
    for (const std::string_view prefix : {LOCAL_PREFIX, UPVALUE_PREFIX}) {
        if (name.starts_with(prefix)) return name.substr(prefix.size());
    }
    return name;
}

std::string translated(lua_State* L, const Chunk& chunk, size_t max_nesting = Translator::MAX_NESTING) {
    if (is_precompiled(chunk.source)) raise(L, "cannot run pre-compiled code");
    try {
        return Translator::translate(
            chunk.source, [L] { check_time(L); }, max_nesting);
    } catch (const SyntaxError& error) {
        raise_syntax_error(L, error.complaint, error.last_token, error.line, chunk.name);
    }
}

/// Lua 5.4 names no place when its compiler runs out of stack. If the chunk nests too deeply, a translation that keeps
/// to the compiler's depth names one; otherwise the stack was all but used up before the compiler began, and a
/// compilation with the message handler in place reports that as any other overflow.
int compile_anew(lua_State* L, const Chunk& chunk, std::string_view text) {
    translated(L, chunk, Translator::MAX_NESTING_5_4);
    lua_settop(L, 1);
    return luaL_loadbufferx(L, text.data(), text.size(), std::string(chunk.name).c_str(), "t");
}

/// Lua 5.4 may still refuse a translation that outgrows a limit of its own, such as that of its registers.
[[noreturn]] void refuse_translation(lua_State* L, const Chunk& chunk, std::string_view text) {
    // Under an empty name its message is ":line: complaint near 'token'".
    lua_pop(L, 1);
    if (luaL_loadbufferx(L, text.data(), text.size(), "=", "t") != LUA_ERRSYNTAX) lua_error(L);
    std::string_view message = *to_text(L, -1);
    message.remove_prefix(std::min<size_t>(message.size(), 1));
    const std::string line(take_digits(message));
    message.remove_prefix(std::min<size_t>(message.size(), 2));

    std::string_view token = "<eof>";
    if (const size_t near = message.rfind(" near "); near != message.npos) {
        token = message.substr(near + 6);
        message = message.substr(0, near);
        if (token.size() >= 2 && token.starts_with('\'') && token.ends_with('\''))
            token = token.substr(1, token.size() - 2);
    }
    const std::string_view complaint =
        message == "function or expression needs too many registers" ? "function or expression too complex" : message;
    raise_syntax_error(L, complaint, without_prefix(token), std::atoi(line.c_str()), chunk.name);
}

/// text, name -> status, chunk or message. Run without a message handler, which Lua 5.4 would call for an error of
/// its compiler's own.
int load_text(lua_State* L) {
    const std::string_view text = *to_text(L, 1);
    lua_pushinteger(L, luaL_loadbufferx(L, text.data(), text.size(), lua_tostring(L, 2), "t"));
    lua_insert(L, -2);
    return 2;
}

int compile(lua_State* L) {
    const auto& chunk = *static_cast<const Chunk*>(lua_touserdata(L, 1));
    const std::string text = translated(L, chunk);
    lua_pushcfunction(L, load_text);
    push_text(L, text);
    push_text(L, chunk.name);
    if (lua_pcall(L, 2, 2, 0) != LUA_OK) lua_error(L);
    if (const auto status = lua_tointeger(L, -2); status != LUA_OK) {
        if (status == LUA_ERRSYNTAX) refuse_translation(L, chunk, text);
        if (status != LUA_ERRRUN || to_text(L, -1) != "C stack overflow" || compile_anew(L, chunk, text) != LUA_OK) {
            lua_error(L);
        }
    }
    push_environment(L);
    lua_setupvalue(L, -2, 1);
    lua_call(L, 0, 1);
    mark_as_main(L, -1);
    return 1;
}

} // namespace

Outcome run_text(lua_State* L, std::string_view source, std::string_view name) {
    Chunk chunk{source, name};
    lua_pushcfunction(L, compile);
    lua_pushlightuserdata(L, &chunk);
    const Outcome compiled = protected_call(L, 1);
    if (compiled != Outcome::done) return compiled == Outcome::run_time_error ? Outcome::syntax_error : compiled;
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
