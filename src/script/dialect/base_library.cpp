// The base library: conversions, globals, tags, errors and running code.
#include "core/text.h"
#include "script/dialect/chunks.h"
#include "script/dialect/errors.h"
#include "script/dialect/globals.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/libraries.h"
#include "script/dialect/numbers.h"
#include "script/dialect/tags.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace dialect {
namespace {

std::string_view name_argument(lua_State* L, int index) { return until_nul(text_argument(L, index)); }

int print(lua_State* L) {
    const int count = lua_gettop(L);
    // Looked up on each call, so a script that replaces the global `tostring` also changes what
    // print writes. The function stays just above the arguments, and the loop calls a copy of it
    // for each one.
    get_global(L, "tostring");
    for (int index = 1; index <= count; index++) {
        check_time(L);
        lua_pushvalue(L, -1);
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        // Numbers pass this test too. An error here leaves the arguments before this one already
        // written.
        if (!lua_isstring(L, -1)) raise(L, "`tostring' must return a string to `print'");
        if (index > 1) std::fputc('\t', stdout);
        std::fputs(lua_tostring(L, -1), stdout);
        lua_pop(L, 1);
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return 0;
}

int tostring(lua_State* L) {
    require_value(L, 1);
    // Strings and numbers come first and are returned as the argument itself; only the other types
    // get a description made for them.
    if (to_text(L, 1)) {
        lua_settop(L, 1);
    } else if (lua_isnil(L, 1)) {
        lua_pushliteral(L, "nil");
    } else if (lua_isuserdata(L, 1)) {
        lua_pushfstring(L, "userdata(%d): %p", tag_of(L, 1), pointer_of(L, 1));
    } else {
        lua_pushfstring(L, "%s: %p", luaL_typename(L, 1), lua_topointer(L, 1));
    }
    return 1;
}

int tonumber(lua_State* L) {
    const int32_t base = number_argument(L, 2, 10);
    require_value(L, 1);
    if (base < 2 || base > 36) bad_argument(L, 2, "base out of range");
    // Base 10 accepts a value of any type and gives nil if it is no number. In another base the
    // argument must be text, and anything else is an error, not nil.
    const auto number = base == 10 ? to_number(L, 1) : parse_number(text_argument(L, 1), base);
    if (number) {
        lua_pushinteger(L, *number);
    } else {
        lua_pushnil(L);
    }
    return 1;
}

int type(lua_State* L) {
    require_value(L, 1);
    lua_pushstring(L, luaL_typename(L, 1));
    return 1;
}

int getglobal(lua_State* L) {
    get_global(L, name_argument(L, 1));
    return 1;
}

int setglobal(lua_State* L) {
    require_value(L, 2);
    set_global(L, name_argument(L, 1));
    return 0;
}

int globals(lua_State* L) {
    // Must be asked before push_globals: in a call without arguments the pushed table would itself
    // become index 1 and look like an argument.
    const bool replaces = !lua_isnone(L, 1);
    push_globals(L);
    if (replaces) {
        require_type(L, 1, LUA_TTABLE);
        // The old table was pushed first and replace_globals uses up this copy, so the old table
        // is left on top as the result.
        lua_pushvalue(L, 1);
        replace_globals(L);
    }
    return 1;
}

int newtag(lua_State* L) {
    lua_pushinteger(L, new_tag(L));
    return 1;
}

int tag(lua_State* L) {
    require_value(L, 1);
    lua_pushinteger(L, tag_of(L, 1));
    return 1;
}

int settag(lua_State* L) {
    require_type(L, 1, LUA_TTABLE);
    const Tag tag = number_argument(L, 2);
    // The tags below FIRST_NEW_TAG belong to the built-in types and are refused even though they
    // exist.
    if (tag < FIRST_NEW_TAG || !tag_exists(L, tag)) {
        raise(L, "tag " + std::to_string(tag) + " was not created by `newtag'");
    }
    set_tag(L, 1, tag);
    lua_settop(L, 1);
    return 1;
}

// Hands the tag back so that the check can stand inside an expression, ahead of the use of the
// tag.
Tag existing_tag(lua_State* L, Tag tag) {
    if (!tag_exists(L, tag)) raise(L, std::to_string(tag) + " is not a valid tag");
    return tag;
}

Tag tag_argument(lua_State* L, int index) { return existing_tag(L, number_argument(L, index)); }

Event event_argument(lua_State* L, int index, const std::string& verb) {
    // The cut keeps a long name from filling the error messages below.
    const std::string name(name_argument(L, index).substr(0, 50));
    // These names are tested before the search so that each gets its own message and not the one
    // for an unknown event.
    if (name == "gc") raise(L, "deprecated use: cannot " + verb + " the `gc' tag method from Lua");
    if (name == "le" || name == "gt" || name == "ge") raise(L, "event `" + name + "' is deprecated");
    const auto found = std::ranges::find(EVENT_NAMES, name);
    if (found == std::end(EVENT_NAMES)) raise(L, "`" + name + "' is not a valid event name");
    // The position in EVENT_NAMES becomes the Event, so the array and the enumeration must keep
    // the same order.
    return static_cast<Event>(found - EVENT_NAMES);
}

// Leaves exactly one value on the stack in either case, which the callers need for their result or
// for set_tag_method.
void push_method_or_nil(lua_State* L, Tag tag, Event event) {
    if (!push_tag_method(L, tag, event)) lua_pushnil(L);
}

// Both look at the event before the tag.
int gettagmethod(lua_State* L) {
    const Tag tag = number_argument(L, 1);
    const Event event = event_argument(L, 2, "get");
    push_method_or_nil(L, existing_tag(L, tag), event);
    return 1;
}

int settagmethod(lua_State* L) {
    const Tag given = number_argument(L, 1);
    // Called only for its check, so that a wrong argument 2 is reported before a wrong argument 3.
    // Whether the text names an event is decided later.
    text_argument(L, 2);
    if (!lua_isfunction(L, 3) && !lua_isnil(L, 3)) bad_argument(L, 3, "function or nil expected");
    const Event event = event_argument(L, 2, "set");
    const Tag tag = existing_tag(L, given);
    if (!accepts_method(tag, event)) {
        // Indexed by the tag itself, so the names must follow the order of the basic tags, and
        // accepts_method must refuse none but these six.
        constexpr const char* TYPES[]{"userdata", "nil", "number", "string", "table", "function"};
        raise(L, std::string("cannot change `") + name_of(event) + "' tag method for type `" + TYPES[tag] + "'" +
                     (tag == TABLE_TAG || tag == USERDATA_TAG ? " with default tag" : ""));
    }
    // The old method is pushed before the change, and set_tag_method takes the new one from above
    // it, so the old one remains as the result.
    push_method_or_nil(L, tag, event);
    lua_pushvalue(L, 3);
    set_tag_method(L, tag, event);
    return 1;
}

int copytagmethods(lua_State* L) {
    const Tag to = tag_argument(L, 1), from = tag_argument(L, 2);
    for (size_t number = 0; number < std::size(EVENT_NAMES); number++) {
        const auto event = static_cast<Event>(number);
        // Events that the target cannot take are passed over silently, where settagmethod would
        // raise an error. For the others, a method missing in the source is copied as nil.
        if (!accepts_method(to, event)) continue;
        push_method_or_nil(L, from, event);
        set_tag_method(L, to, event);
    }
    lua_pushinteger(L, to);
    return 1;
}

/// Only a missing message goes unreported: nil is a wrong argument, like any other that is not a string.
int error(lua_State* L) {
    if (lua_isnone(L, 1)) raise_reported(L);
    raise(L, text_argument(L, 1));
}

int assert_true(lua_State* L) {
    require_value(L, 1);
    // The message is looked at only when the assertion fails, so a wrong second argument goes
    // unnoticed until then.
    if (lua_isnil(L, 1)) raise(L, "assertion failed!  " + std::string(text_argument(L, 2, "").substr(0, 90)));
    return 0;
}

/// A run that has caught an error goes on only if there is time left: the limit cannot be caught.
void after_protected_run(lua_State* L) {
    // The run may have left many results on the stack, so room is secured before anything more is
    // pushed.
    luaL_checkstack(L, LUA_MINSTACK, nullptr);
    check_time(L);
}

// Runs function 1 with the items of table 2, under the options in 3 and the error handler in 4.
// Success returns all the function's results. After an error, option `x' turns it into a nil
// result; without it the error goes on to the caller, already reported.
int call(lua_State* L) {
    const std::string_view options = text_argument(L, 3, "");
    const bool catches = is_one_of('x', options);
    require_type(L, 2, LUA_TTABLE);
    // The size can come out negative and then counts as no arguments.
    const int count = std::max(size_of_table(L, 2), 0);
    // The first test also keeps the sum in the second from overflowing.
    if (count > LUAI_MAXSTACK || !lua_checkstack(L, count + LUA_MINSTACK)) {
        raise(L, "stack overflow (too many arguments)");
    }

    const bool has_handler = !lua_isnone(L, 4);
    if (has_handler) {
        // The old handler stays on the stack while the new one is in force. It is the last value
        // before base is taken, so index base is where it is found again.
        get_global(L, "_ERRORMESSAGE");
        lua_pushvalue(L, 4);
        set_global(L, "_ERRORMESSAGE");
    }
    const int base = lua_gettop(L);
    lua_pushvalue(L, 1);
    for (int position = 1; position <= count; position++) raw_get_item(L, 2, position);
    const Outcome outcome = protected_call(L, count);
    if (has_handler) {
        // The handler is put back before the time check and the raises below, which would
        // otherwise leave the temporary one in place.
        luaL_checkstack(L, LUA_MINSTACK, nullptr);
        lua_pushvalue(L, base);
        set_global(L, "_ERRORMESSAGE");
    }
    after_protected_run(L);

    // The option that is no more is noticed only once the function has run.
    if (outcome == Outcome::done && is_one_of('p', options)) raise(L, "deprecated option `p' in `call'");
    // Whatever lies above base is a result: with base 5 and a top of 7, two values are returned.
    if (outcome == Outcome::done) return lua_gettop(L) - base;
    if (!catches) raise_reported(L);
    lua_pushnil(L);
    return 1;
}

/// Success always gives something other than nil; failure gives nil and its kind.
int results_of_chunk(lua_State* L, int base, Outcome outcome) {
    after_protected_run(L);
    if (outcome != Outcome::done) {
        // Indexed by the Outcome, so the order must match that enumeration.
        constexpr const char* KINDS[]{"ok",           "run-time error", "file error",
                                      "syntax error", "memory error",   "error in error handling"};
        lua_pushnil(L);
        lua_pushstring(L, KINDS[static_cast<int>(outcome)]);
    } else if (lua_gettop(L) == base) {
        // A chunk that returned nothing gives a null userdata, so that the caller can tell its
        // success from the nil of a failure.
        push_userdata(L, nullptr, USERDATA_TAG);
    }
    return lua_gettop(L) - base;
}

int dostring(lua_State* L) {
    // Taken before the run, because results_of_chunk counts everything above it as the chunk's
    // results.
    const int base = lua_gettop(L);
    const std::string_view source = text_argument(L, 1);
    if (is_precompiled(source)) raise(L, "`dostring' cannot run pre-compiled code");
    // Without a second argument the source text serves as the chunk's name.
    return results_of_chunk(L, base, run_text(L, source, text_argument(L, 2, source)));
}

int dofile(lua_State* L) {
    const int base = lua_gettop(L);
    return results_of_chunk(L, base, run_file(L, until_nul(text_argument(L, 1, ""))));
}

/// The collector keeps its own pace; a threshold only decides whether it collects right now.
int collectgarbage(lua_State* L) {
    // Both sides are in kilobytes. The default of 0 makes a plain call collect; with 300 in use, a
    // threshold of 200 collects and one of 400 does not.
    if (number_argument(L, 1, 0) <= lua_gc(L, LUA_GCCOUNT)) lua_gc(L, LUA_GCCOLLECT);
    check_time(L);
    return 0;
}

int gcinfo(lua_State* L) {
    const int kilobytes = lua_gc(L, LUA_GCCOUNT);
    lua_pushinteger(L, kilobytes);
    // Worked out from the use and not read from the collector: 300 in use gives 300 and 600.
    lua_pushinteger(L, 2 * kilobytes);
    return 2;
}

/// Names from before Lua 4.0 that remain only to say so.
int deprecated(lua_State* L) { raise(L, "function `" + own_name(L).substr(0, 20) + "' is deprecated"); }

} // namespace

// Defines the functions above as globals, then the version text. The last four names share one
// function, which learns from own_name under which of them it was called.
void open_base_library(lua_State* L) {
    define_functions(L, {{"print", print},
                         {"tostring", tostring},
                         {"tonumber", tonumber},
                         {"type", type},
                         {"getglobal", getglobal},
                         {"setglobal", setglobal},
                         {"globals", globals},
                         {"newtag", newtag},
                         {"tag", tag},
                         {"settag", settag},
                         {"gettagmethod", gettagmethod},
                         {"settagmethod", settagmethod},
                         {"copytagmethods", copytagmethods},
                         {"error", error},
                         {"assert", assert_true},
                         {"call", call},
                         {"dostring", dostring},
                         {"dofile", dofile},
                         {"collectgarbage", collectgarbage},
                         {"gcinfo", gcinfo},
                         {"foreachvar", deprecated},
                         {"nextvar", deprecated},
                         {"rawgetglobal", deprecated},
                         {"rawsetglobal", deprecated}});
    lua_pushliteral(L, "Lua 4.0.1");
    set_global(L, "_VERSION");
}

} // namespace dialect
