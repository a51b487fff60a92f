#include "script/dialect/errors.h"

#include "core/text.h"
#include "script/dialect/frames.h"
#include "script/dialect/globals.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/names.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace dialect {
namespace {

// A longer traceback loses its middle.
constexpr int LEVELS_BEFORE_GAP = 11;
constexpr int LEVELS_AFTER_GAP = 10;

constexpr size_t MAX_NAME = 50;
// Of a variable in a message.
constexpr size_t MAX_NAME_IN_MESSAGE = 40;

// Handlers can nest, and the copy that each keeps lies outside the memory limit.
constexpr size_t MAX_MESSAGE = 100000;

std::string describe(const Frame& frame) {
    const auto [name, kind] = frame.name();
    const std::string cited = "`" + name.substr(0, MAX_NAME) + "'";
    const std::string source = short_source(frame.source());
    const std::string line = frame.current_line() > 0 ? " at line " + std::to_string(frame.current_line()) : "";

    if (kind == "field") return "method " + cited + line + " [" + source + "]";
    if (kind == "tag-method") return cited + " tag method" + line + " [" + source + "]";
    if (!kind.empty()) return "function " + cited + line + " [" + source + "]";
    if (frame.kind() == "main") return "main of " + source + line;
    if (frame.kind() == "C") return source;
    return "function <" + std::to_string(frame.line_defined()) + ":" + source + ">" + line;
}

/// The frame at `first` is numbered 1.
std::string with_traceback(lua_State* L, std::string_view message, int first) {
    const CallStack stack(L);
    const int levels = stack.depth() - first;
    std::string text = "error: " + std::string(message.substr(0, MAX_MESSAGE)) + "\n";
    if (levels > 0) text += "stack traceback:\n";
    for (int level = 1; level <= levels; level++) {
        if (level == LEVELS_BEFORE_GAP + 1 && levels - level > LEVELS_AFTER_GAP) {
            text += "       ...\n";
            level = levels - LEVELS_AFTER_GAP + 1;
        }
        const std::string number = std::to_string(level);
        text += std::string(4 - std::min<size_t>(number.size(), 4), ' ') + number + ":  ";
        if (const auto frame = stack.at(first + level - 1)) text += describe(*frame);
        text += '\n';
    }
    return text;
}

int vesk_errormessage(lua_State* L) {
    Interpreter::of(L).surroundings.alert(until_nul(text_argument(L, 1)));
    return 0;
}

int errorfb(lua_State* L) {
    const std::string text = with_traceback(L, until_nul(text_argument(L, 1)), 1);
    if (raw_get_global(L, "_ALERT") == LUA_TFUNCTION) {
        push_text(L, text);
        lua_call(L, 1, 0);
    }
    return 0;
}

/// "attempt to index a nil value (local 'v_x')" -> "attempt to index local `x' (a nil value)"
std::string in_old_wording(std::string message) {
    constexpr std::string_view LONG_VERB = "attempt to concatenate";
    if (message.starts_with(LONG_VERB)) message.replace(0, LONG_VERB.size(), "attempt to concat");

    const size_t type_at = message.find(" a "), variable_at = message.find(" (");
    const size_t name_at = message.find(" '");
    if (!message.starts_with("attempt to ") || !(type_at < variable_at && variable_at < name_at) ||
        name_at == message.npos) {
        return message;
    }

    std::string kind = message.substr(variable_at + 2, name_at - variable_at - 2);
    std::string name = message.substr(name_at + 2, message.size() - name_at - 4);
    if (kind == "method") kind = "field";
    if (kind == "local") name.erase(0, LOCAL_PREFIX.size());
    const bool named =
        kind == "local" || kind == "global" || (kind == "field" && name != "?" && name != "integer index");
    if (!named) return message.substr(0, variable_at);
    return message.substr(0, type_at) + " " + kind + " `" + name.substr(0, MAX_NAME_IN_MESSAGE) + "' (" +
           message.substr(type_at + 1, variable_at - type_at - 1) + ")";
}

/// The virtual machine's own errors begin with a position and are worded as in Lua 5.4.
std::string message_of_error(lua_State* L) {
    std::string message(until_nul(*to_text(L, 1)).substr(0, MAX_MESSAGE));
    // A traversal that goes on from a key that the table lacks; this one comes without a position.
    if (message == "invalid key to 'next'") return "invalid key for `next'";
    luaL_where(L, 1);
    const std::string_view position = *to_text(L, -1);
    if (!position.empty() && message.starts_with(position)) message = in_old_wording(message.substr(position.size()));
    // Calls through the libraries, such as foreach or dostring, run out of a stack of their own.
    return message == "C stack overflow" ? "stack overflow" : message;
}

// What a run ends with when the script's handler has failed on its message.
char handler_failed;

/// A handler that fails on its message ends the run in silence. Once the time is over, though, the script's handler
/// cannot run, and the message goes straight to the player.
int report(lua_State* L) {
    if (!lua_isstring(L, 1)) return 0;
    const std::string message = message_of_error(L);
    Interpreter& interpreter = Interpreter::of(L);
    if (!interpreter.time.is_over()) {
        if (raw_get_global(L, "_ERRORMESSAGE") != LUA_TFUNCTION) return 0;
        push_text(L, message);
        if (lua_pcall(L, 1, 0, 0) == LUA_OK) return 0;
        if (!interpreter.time.is_over()) {
            lua_pushlightuserdata(L, &handler_failed);
            return 1;
        }
    }
    interpreter.surroundings.alert(with_traceback(L, message, 0));
    return 0;
}

} // namespace

void raise(lua_State* L, std::string_view message) {
    push_text(L, message);
    lua_error(L);
    std::abort();
}

void raise_reported(lua_State* L) {
    lua_pushnil(L);
    lua_error(L);
    std::abort();
}

Outcome protected_call(lua_State* L, int arguments) {
    const int handler = lua_gettop(L) - arguments;
    lua_pushcfunction(L, report);
    lua_insert(L, handler);
    const int status = lua_pcall(L, arguments, LUA_MULTRET, handler);
    if (status == LUA_OK) {
        lua_remove(L, handler);
        return Outcome::done;
    }

    // Lua calls no handler when it is out of memory or out of stack; what is left of the error is its message.
    if (status != LUA_ERRRUN) lua_pcall(L, 1, 0, 0);
    const bool in_handler = status == LUA_ERRRUN && lua_touserdata(L, -1) == &handler_failed;
    lua_settop(L, handler - 1);
    if (status == LUA_ERRMEM) return Outcome::memory_error;
    return in_handler ? Outcome::handler_error : Outcome::run_time_error;
}

void open_error_handlers(lua_State* L) {
    define_functions(L, {{"_ALERT", vesk_errormessage}, {"_ERRORMESSAGE", errorfb}});
}

} // namespace dialect
