#include "script/dialect/frames.h"

#include "script/dialect/globals.h"
#include "script/dialect/names.h"
#include "script/dialect/tags.h"
#include "script/dialect/traversal.h"

#include <algorithm>
#include <utility>

namespace dialect {
namespace {

// Finding a frame takes as many steps as it is deep, so of a huge stack only the two ends are examined.
constexpr int INNERMOST_EXAMINED = 500;
constexpr int OUTERMOST_EXAMINED = 50;

// How much of a chunk's name messages show: of a name of its own, of a file's name, and of the text itself.
constexpr size_t MAX_NAME_SHOWN = 79;
constexpr size_t MAX_FILE_NAME_SHOWN = 67;
constexpr size_t MAX_TEXT_SHOWN = 63;

bool has_prefix(const char* name, std::string_view prefix) {
    return name && std::string_view(name).starts_with(prefix);
}

int raw_depth(lua_State* thread) {
    lua_Debug unused;
    int present = 0, absent = 1;
    while (lua_getstack(thread, absent - 1, &unused)) present = std::exchange(absent, absent * 2);
    while (absent - present > 1) {
        const int middle = (present + absent) / 2;
        if (lua_getstack(thread, middle - 1, &unused)) {
            present = middle;
        } else {
            absent = middle;
        }
    }
    return present;
}

std::optional<std::string> global_holding(lua_State* L, int function) {
    std::optional<std::string> name;
    push_globals(L);
    const int globals = lua_gettop(L);
    for (lua_pushnil(L); !name && next_entry(L, globals); lua_pop(L, 1)) {
        if (lua_rawequal(L, -1, function) && lua_type(L, -2) == LUA_TSTRING) name = lua_tostring(L, -2);
    }
    lua_settop(L, globals - 1);
    return name;
}

} // namespace

std::optional<Frame> Frame::active(lua_State* L, lua_State* thread, int level) {
    Frame frame(L);
    frame.thread = thread;
    if (!lua_checkstack(thread, 2) || !lua_getstack(thread, level, &frame.info)) return std::nullopt;
    lua_getinfo(thread, "Slu", &frame.info);
    return frame;
}

Frame Frame::of_function(lua_State* L, int index) {
    Frame frame(L);
    frame.function_index = lua_absindex(L, index);
    frame.push_function();
    lua_getinfo(L, ">Slu", &frame.info);
    return frame;
}

/// Hidden are our functions without a name (see push_function), and the translated ones that freeze upvalues.
bool Frame::is_visible() const {
    if (kind() == "C") return info.nups == 1;
    push_function();
    const bool freezes_upvalues = has_prefix(lua_getlocal(L, nullptr, 1), UPVALUE_PREFIX);
    lua_pop(L, 1);
    return !freezes_upvalues;
}

void Frame::push_function() const {
    if (!thread) return lua_pushvalue(L, function_index);
    lua_getinfo(thread, "f", &info);
    lua_xmove(thread, L, 1);
}

std::optional<Frame::Name> Frame::name_in_call() const {
    if (!thread || !lua_getinfo(thread, "n", &info) || !info.name) return std::nullopt;
    const std::string_view how = info.namewhat, name = info.name;
    if (name == "?" || name == "integer index") return std::nullopt;
    if (how == "global") return Name{info.name, "global"};
    if (how == "field" || how == "method") return Name{info.name, "field"};
    if (how == "local") return Name{std::string(name.substr(LOCAL_PREFIX.size())), "local"};
    return std::nullopt;
}

Frame::Name Frame::name() const {
    if (const auto called_as = name_in_call()) return *called_as;

    Name found;
    push_function();
    if (const auto global = global_holding(L, lua_gettop(L))) {
        found = {*global, "global"};
    } else if (const auto event = event_served_by(L, -1)) {
        found = {name_of(*event), "tag-method"};
    }
    lua_pop(L, 1);
    return found;
}

std::string_view Frame::source() const { return kind() == "C" ? "=C" : info.source; }

std::string short_source(std::string_view whole) {
    if (whole.starts_with('=')) return std::string(whole.substr(1, MAX_NAME_SHOWN));
    if (whole.starts_with('@')) {
        const size_t skipped = whole.size() - std::min(whole.size() - 1, MAX_FILE_NAME_SHOWN);
        return (skipped > 1 ? "file `..." : "file `") + std::string(whole.substr(skipped)) + "'";
    }
    const std::string_view shown = whole.substr(0, std::min(whole.find('\n'), MAX_TEXT_SHOWN));
    return "string \"" + std::string(shown) + (shown.size() < whole.size() ? "...\"" : "\"");
}

int Frame::upvalue_count() const {
    int count = 0;
    push_function();
    for (int number = 1; const char* name = lua_getupvalue(L, -1, number); number++) {
        count += has_prefix(name, UPVALUE_PREFIX);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return count;
}

/// Temporaries and loop state are out of reach: the virtual machine trusts their types.
int Frame::slot_of_local(int number) const {
    for (int slot = 1; const char* name = lua_getlocal(thread, &info, slot); slot++) {
        lua_pop(thread, 1);
        if (has_prefix(name, LOCAL_PREFIX) && number > 0 && --number == 0) return slot;
    }
    return 0;
}

std::optional<std::string> Frame::get_local(int number) const {
    const int slot = slot_of_local(number);
    if (!slot) return std::nullopt;
    const char* name = lua_getlocal(thread, &info, slot);
    lua_xmove(thread, L, 1);
    return name + LOCAL_PREFIX.size();
}

std::optional<std::string> Frame::set_local(int number) const {
    const int slot = slot_of_local(number);
    if (!slot) {
        lua_pop(L, 1);
        return std::nullopt;
    }
    lua_xmove(L, thread, 1);
    return lua_setlocal(thread, &info, slot) + LOCAL_PREFIX.size();
}

lua_State* main_thread(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    lua_State* main = lua_tothread(L, -1);
    lua_pop(L, 1);
    return main;
}

// A debug hook has a thread of its own, but sees the code it interrupted as its caller.
CallStack::CallStack(lua_State* L) : L(L) {
    add_thread(L);
    if (main_thread(L) != L) add_thread(main_thread(L));
}

void CallStack::add_thread(lua_State* thread) {
    const int levels = raw_depth(thread);
    stretches.push_back({thread, 0, 0});
    for (int level = 0; level < levels; level++) {
        const bool examined = level < INNERMOST_EXAMINED || level >= levels - OUTERMOST_EXAMINED;
        const auto frame = examined ? Frame::active(L, thread, level) : std::nullopt;
        if (!examined || (frame && frame->is_visible())) {
            stretches.back().count++;
        } else {
            stretches.push_back({thread, level + 1, 0});
        }
    }
}

int CallStack::depth() const {
    int total = 0;
    for (const Stretch& stretch : stretches) total += stretch.count;
    return total;
}

std::optional<Frame> CallStack::at(int level) const {
    if (level < 0) return std::nullopt;
    for (const Stretch& stretch : stretches) {
        if (level < stretch.count) {
            const auto frame = Frame::active(L, stretch.thread, stretch.first_level + level);
            return frame && frame->is_visible() ? frame : std::nullopt;
        }
        level -= stretch.count;
    }
    return std::nullopt;
}

} // namespace dialect
