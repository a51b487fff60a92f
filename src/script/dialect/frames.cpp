/*
 * Shows scripts the Lua 5.4 call stack in the terms of their own dialect, leaving out the frames
 * and locals that belong to the translation. A CallStack records on construction which raw levels
 * are visible, and turns a script's level into a Frame; it is a snapshot, so it holds only while
 * the calls it counted stay in place. A Frame describes either an active call in some thread or a
 * function at a stack index. Names come from the call site where possible, otherwise from a search
 * through globals and tag methods, and main functions are recognised by a mark set when their
 * chunk is compiled.
 */
#include "script/dialect/frames.h"

#include "script/dialect/globals.h"
#include "script/dialect/names.h"
#include "script/dialect/operators.h"
#include "script/dialect/tags.h"
#include "script/dialect/traversal.h"

#include <algorithm>
#include <utility>

namespace dialect {
namespace {

// Finding a frame takes as many steps as it is deep, so of a huge stack only the two ends are examined.
constexpr int INNERMOST_EXAMINED = 500;
constexpr int OUTERMOST_EXAMINED = 50;

bool has_prefix(const char* name, std::string_view prefix) {
    return name && std::string_view(name).starts_with(prefix);
}

} // namespace

// Counts the levels without visiting each: the bound doubles until a level is absent, then the gap
// is halved. With 5 levels, `present` and `absent` reach 4 and 8, then 4 and 6, then 5 and 6, and
// the result is 5. An empty stack gives 0.
int CallStack::raw_depth(lua_State* thread) {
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

namespace {

// Walks the globals until one holds the function, so the cost grows with their number. `function`
// must be an absolute index, because the table, key and value are pushed above it.
std::optional<std::string> global_holding(lua_State* L, int function) {
    std::optional<std::string> name;
    push_globals(L);
    const int globals = lua_gettop(L);
    for (lua_pushnil(L); !name && next_entry(L, globals); lua_pop(L, 1)) {
        // The key's type is tested first, since lua_tostring would turn a number key into a string
        // in place and upset the traversal.
        if (lua_rawequal(L, -1, function) && lua_type(L, -2) == LUA_TSTRING) name = lua_tostring(L, -2);
    }
    lua_settop(L, globals - 1);
    return name;
}

char main_functions_key;

/// A chunk that has run can go.
void push_main_functions(lua_State* L) { push_private_table(L, &main_functions_key, Keys::weak); }

} // namespace

void mark_as_main(lua_State* L, int index) {
    // Made absolute before the table is pushed, which would shift a relative index such as -1.
    index = lua_absindex(L, index);
    push_main_functions(L);
    lua_pushvalue(L, index);
    lua_pushboolean(L, true);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

std::optional<Frame> Frame::active(lua_State* L, lua_State* thread, int level) {
    Frame frame(L);
    frame.thread = thread;
    frame.level = level;
    // The thread needs room of its own, as functions and locals are pushed there before they move
    // to L.
    if (!lua_checkstack(thread, 2) || !lua_getstack(thread, level, &frame.info)) return std::nullopt;
    lua_getinfo(thread, "Slu", &frame.info);
    frame.find_out_whether_main();
    return frame;
}

Frame Frame::of_function(lua_State* L, int index) {
    Frame frame(L);
    // Only the index is kept, so the function must stay in that slot for as long as the frame is
    // used.
    frame.function_index = lua_absindex(L, index);
    frame.push_function();
    // The ">" makes lua_getinfo take the function from the stack, which is why a copy was pushed.
    lua_getinfo(L, ">Slu", &frame.info);
    frame.find_out_whether_main();
    return frame;
}

void Frame::find_out_whether_main() {
    // A main function is an ordinary Lua function to Lua 5.4, being what the compiled chunk
    // returns, so only its mark tells it apart.
    if (info.what != std::string_view("Lua")) return;
    push_main_functions(L);
    push_function();
    is_main = lua_rawget(L, -2) != LUA_TNIL;
    lua_pop(L, 2);
}

/// Hidden are our functions without a name (see push_function), the translated ones that freeze upvalues, and the
/// chunks of Lua 5.4 that make the main functions.
bool Frame::is_visible() const {
    if (kind() == "C") return info.nups == 1;
    if (info.what == std::string_view("main")) return false;
    push_function();
    // With a null record lua_getlocal reads the first parameter's name from the function on top
    // and pushes no value. A function without parameters gives null, which has_prefix accepts.
    const bool freezes_upvalues = has_prefix(lua_getlocal(L, nullptr, 1), UPVALUE_PREFIX);
    lua_pop(L, 1);
    return !freezes_upvalues;
}

void Frame::push_function() const {
    // Without a thread this frame stands for a function, not a call.
    if (!thread) return lua_pushvalue(L, function_index);
    lua_getinfo(thread, "f", &info);
    lua_xmove(thread, L, 1);
}

std::optional<Frame::Name> Frame::name_in_call() const {
    if (!thread || !lua_getinfo(thread, "n", &info) || !info.name) return std::nullopt;
    const std::string_view how = info.namewhat, name = info.name;
    // Lua 5.4 gives these in place of a name when the key is not a constant string.
    if (name == "?" || name == "integer index") return std::nullopt;
    if (how == "global") return Name{info.name, "global"};
    if (how == "field" || how == "method") return Name{info.name, "field"};
    // The translation prefixes locals, so `v_x` is reported as `x`.
    if (how == "local") return Name{std::string(name.substr(LOCAL_PREFIX.size())), "local"};
    return std::nullopt;
}

/// A "function" tag method is known by the name of the value that was called, which the helper that called it has.
std::optional<Frame::Name> Frame::name_of_called_value() const {
    // Levels here are raw, so the calling helper is found whether or not scripts can see it.
    const auto caller = thread ? active(L, thread, level + 1) : std::nullopt;
    if (!caller || caller->kind() != "C") return std::nullopt;
    caller->push_function();
    const bool calls_a_value = is_call_of_value(lua_tocfunction(L, -1));
    lua_pop(L, 1);
    return calls_a_value ? caller->name_in_call() : std::nullopt;
}

Frame::Name Frame::name() const {
    // The order matters: the name used in the call wins over a global that happens to hold the
    // function, and a global wins over a tag method. If nothing matches, both name and kind stay
    // empty.
    if (const auto called_as = name_in_call()) return *called_as;
    if (const auto called_as = name_of_called_value()) return *called_as;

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

/// Within `room`, less what Lua 4.0 keeps for what goes around a name of its own, a file's name or a string.
std::string short_source(std::string_view whole, size_t room) {
    // `room` must be at least AROUND_TEXT, because the subtractions below are unsigned.
    constexpr size_t AROUND_NAME = 1, AROUND_FILE_NAME = 13, AROUND_TEXT = 17;
    if (whole.starts_with('=')) return std::string(whole.substr(1, room - AROUND_NAME));
    if (whole.starts_with('@')) {
        // A long file name keeps its end. With a room of 60, at most 47 characters are shown:
        // `@a.lua` skips just the `@`, while a name of 60 characters after the `@` skips 14 and
        // gets the dots.
        const size_t skipped = whole.size() - std::min(whole.size() - 1, room - AROUND_FILE_NAME);
        return (skipped > 1 ? "file `..." : "file `") + std::string(whole.substr(skipped)) + "'";
    }
    // Only the first line is shown, so text with a line break is marked with dots however short it
    // is.
    const std::string_view shown = whole.substr(0, std::min(whole.find('\n'), room - AROUND_TEXT));
    return "string \"" + std::string(shown) + (shown.size() < whole.size() ? "...\"" : "\"");
}

int Frame::upvalue_count() const {
    int count = 0;
    push_function();
    for (int number = 1; const char* name = lua_getupvalue(L, -1, number); number++) {
        // Counts only the upvalues a script wrote, not others the translation needs. Those of C
        // functions have empty names and do not count.
        count += has_prefix(name, UPVALUE_PREFIX);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return count;
}

namespace {

/// The name by which scripts know a local of the translation, which is none for the translation's own.
std::optional<std::string> script_name(const char* name) {
    if (has_prefix(name, LOCAL_PREFIX)) return std::string(name + LOCAL_PREFIX.size());
    // Parentheses keep such a name from matching any variable a script could declare.
    if (has_prefix(name, STATE_PREFIX)) return "(" + std::string(name + STATE_PREFIX.size()) + ")";
    return std::nullopt;
}

} // namespace

// Maps the script's numbering to raw slots: if slots 1, 4 and 6 have script names, local 2 is slot
// 4. A frame without a call has none.
std::vector<int> Frame::script_locals() const {
    std::vector<int> slots;
    if (!thread) return slots;
    for (int slot = 1; const char* name = lua_getlocal(thread, &info, slot); slot++) {
        lua_pop(thread, 1);
        if (script_name(name)) slots.push_back(slot);
    }
    return slots;
}

// On success the value is left on top of L's stack; otherwise nothing is pushed.
std::optional<std::string> Frame::get_local(int number) const {
    const std::vector<int> slots = script_locals();
    if (number >= 1 && number <= std::ssize(slots)) {
        const char* name = lua_getlocal(thread, &info, slots[number - 1]);
        lua_xmove(thread, L, 1);
        return script_name(name);
    }
    // Lua 4.0 makes `arg` on the call, before the function's first line, where its translation has yet to make it:
    // until then only the parameters are there.
    const bool before_arg = info.what == std::string_view("Lua") && info.isvararg && slots.size() == info.nparams;
    // `arg` is numbered just after the parameters, so with two of them it is local 3.
    if (!before_arg || number != std::ssize(slots) + 1) return std::nullopt;

    push_new_table(L);
    int count = 0;
    // Negative numbers reach the extra arguments, -1 being the first. A nil among them still has a
    // name, so it is counted in `n`.
    while (lua_getlocal(thread, &info, -(count + 1))) {
        lua_xmove(thread, L, 1);
        raw_set_item(L, -2, ++count);
    }
    lua_pushinteger(L, count);
    raw_set_field(L, -2, "n");
    return "arg";
}

// Takes the new value off the top of L's stack whether or not the local exists. An `arg` that
// get_local makes up has no slot and cannot be set.
std::optional<std::string> Frame::set_local(int number) const {
    const std::vector<int> slots = script_locals();
    if (number < 1 || number > std::ssize(slots)) {
        lua_pop(L, 1);
        return std::nullopt;
    }
    lua_xmove(L, thread, 1);
    return script_name(lua_setlocal(thread, &info, slots[number - 1]));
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
    // The main thread's levels follow those of L, so numbering runs on from the hook into the code
    // it interrupted.
    if (main_thread(L) != L) add_thread(main_thread(L));
}

void CallStack::add_thread(lua_State* thread) {
    const int levels = CallStack::raw_depth(thread);
    // Each thread opens its own stretch, even if it stays empty, so that the counting below never
    // extends another thread's.
    stretches.push_back({thread, 0, 0});
    for (int level = 0; level < levels; level++) {
        // Levels between the two ends are counted as visible without a look.
        const bool examined = level < INNERMOST_EXAMINED || level >= levels - OUTERMOST_EXAMINED;
        const auto frame = examined ? Frame::active(L, thread, level) : std::nullopt;
        if (!examined || (frame && frame->is_visible())) {
            stretches.back().count++;
        } else {
            // A hidden level ends the stretch and the next begins beyond it. With raw levels 0 to
            // 4 and 1 hidden, the stretches are 0 and 2 to 4, so script level 1 is raw level 2.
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
            // Visibility is tested again because the level may be one that was counted unexamined;
            // a caller can therefore get no frame even for a level below depth().
            return frame && frame->is_visible() ? frame : std::nullopt;
        }
        level -= stretch.count;
    }
    return std::nullopt;
}

} // namespace dialect
