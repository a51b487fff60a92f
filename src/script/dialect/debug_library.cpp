// The debug library.
#include "script/dialect/frames.h"
#include "script/dialect/hooks.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/libraries.h"
#include "script/dialect/tags.h"

#include <string_view>

namespace dialect {
namespace {

// The table being filled is on top of the stack on entry, and at -2 once the value is pushed.
void set_text(lua_State* L, const char* field, std::string_view text) {
    push_text(L, text);
    raw_set_field(L, -2, field);
}

void set_number(lua_State* L, const char* field, int number) {
    lua_pushinteger(L, number);
    raw_set_field(L, -2, field);
}

// Serves one option letter by adding fields to the table on top of the stack, so a branch that
// returns must leave the stack as it found it. An unknown letter raises an error even after
// earlier ones have been served.
void add_fields(lua_State* L, const Frame& frame, char option) {
    switch (option) {
    case 'S':
        set_text(L, "source", frame.source());
        set_text(L, "short_src", short_source(frame.source()));
        set_text(L, "what", frame.kind());
        return set_number(L, "linedefined", frame.line_defined());
    case 'l': return set_number(L, "currentline", frame.current_line());
    case 'u': return set_number(L, "nups", frame.upvalue_count());
    case 'n': {
        const auto [name, kind] = frame.name();
        // A frame whose name cannot be found gets an empty namewhat and no name field.
        if (!kind.empty()) set_text(L, "name", name);
        return set_text(L, "namewhat", kind);
    }
    case 'f': frame.push_function(); return raw_set_field(L, -2, "func");
    default: bad_argument(L, 2, "invalid option");
    }
}

int getinfo(lua_State* L) {
    const std::string_view options = text_argument(L, 2, "flnSu");
    const auto level = to_number(L, 1);
    if (!level && !lua_isfunction(L, 1)) bad_argument(L, 1, "function or level expected");
    // Without a level the argument is a function, described apart from any call. A level that has
    // no frame gives nil before any option is checked.
    const auto frame = level ? CallStack(L).at(*level) : Frame::of_function(L, 1);
    if (!frame) {
        lua_pushnil(L);
        return 1;
    }
    push_new_table(L);
    for (const char option : options) {
        check_time(L);
        add_fields(L, *frame, option);
    }
    return 1;
}

// Unlike getinfo, getlocal and setlocal treat a level without a frame as an error.
Frame level_argument(lua_State* L) {
    const auto frame = CallStack(L).at(number_argument(L, 1));
    if (!frame) bad_argument(L, 1, "level out of range");
    return *frame;
}

int getlocal(lua_State* L) {
    const auto name = level_argument(L).get_local(number_argument(L, 2));
    if (!name) {
        lua_pushnil(L);
        return 1;
    }
    push_text(L, *name);
    // get_local has pushed the value, so the name goes beneath it: the script receives name,
    // value.
    lua_insert(L, -2);
    return 2;
}

int setlocal(lua_State* L) {
    const Frame frame = level_argument(L);
    require_value(L, 3);
    // set_local takes the value from the top of the stack, so surplus arguments must go first.
    lua_settop(L, 3);
    const auto name = frame.set_local(number_argument(L, 2));
    if (name) {
        push_text(L, *name);
    } else {
        lua_pushnil(L);
    }
    return 1;
}

template <Hook hook>
int set_hook(lua_State* L) {
    // A missing argument becomes nil, which is accepted as well as a function.
    lua_settop(L, 1);
    if (!lua_isnil(L, 1) && !lua_isfunction(L, 1)) bad_argument(L, 1, "function expected");
    exchange_hook(L, hook);
    return 1;
}

} // namespace

void open_debug_library(lua_State* L) {
    define_functions(L, {{"getinfo", getinfo},
                         {"getlocal", getlocal},
                         {"setlocal", setlocal},
                         {"setcallhook", set_hook<Hook::call>},
                         {"setlinehook", set_hook<Hook::line>}});
}

} // namespace dialect
