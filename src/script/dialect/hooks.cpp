#include "script/dialect/hooks.h"

#include "script/dialect/errors.h"
#include "script/dialect/frames.h"
#include "script/dialect/interpreter.h"

namespace dialect {
namespace {

char hooks_key;

// The private table of hooks holds them at the numbers of Hook, and beside them:
enum Slot {
    SETTER_RETURNS = 2, // whether the next return is that of the function that set the call hook, which goes unseen
    OLDEST_LINES = 3,   // how deep the main thread's calls were when the line hook was set: those go unseen by it
    SERVED_CALL = 4,    // whether the hook that runs now was called for a call
};

int push_slot(lua_State* L, int slot) {
    push_private_table(L, &hooks_key);
    const int type = lua_rawgeti(L, -1, slot);
    lua_remove(L, -2);
    return type;
}

/// Pops the value.
void set_slot(lua_State* L, int slot) {
    push_private_table(L, &hooks_key);
    lua_insert(L, -2);
    lua_rawseti(L, -2, slot);
    lua_pop(L, 1);
}

int push_hook(lua_State* L, Hook hook) { return push_slot(L, static_cast<int>(hook)); }

bool take_flag(lua_State* L, int slot) {
    const bool set = push_slot(L, slot) != LUA_TNIL;
    lua_pop(L, 1);
    lua_pushnil(L);
    set_slot(L, slot);
    return set;
}

lua_Integer oldest_lines(lua_State* L) {
    push_slot(L, OLDEST_LINES);
    const lua_Integer depth = lua_tointeger(L, -1);
    lua_pop(L, 1);
    return depth;
}

/// Whether the calls of the thread reach deeper than `depth`.
bool deeper_than(lua_State* thread, lua_Integer depth) {
    lua_Debug unused;
    return lua_getstack(thread, static_cast<int>(depth), &unused);
}

/// Lua switches hooks off for a thread that is in one; the script's function runs on a thread of its own, which would
/// take the hooks over, without them.
void call_on_side_thread(lua_State* L, bool for_call) {
    Interpreter& interpreter = Interpreter::of(L);
    lua_State* side = lua_newthread(L);
    lua_sethook(side, nullptr, 0, 0);
    lua_insert(L, -3);
    lua_xmove(L, side, 2);

    lua_pushboolean(L, for_call);
    set_slot(L, SERVED_CALL);
    interpreter.thread = side;
    const Outcome outcome = protected_call(side, 1);
    interpreter.thread = L;
    lua_pushnil(L);
    set_slot(L, SERVED_CALL);
    if (outcome != Outcome::done) raise_reported(L);
    lua_pop(L, 1);
}

/// Lua 4.0 shows a line hook only to the calls that begin after it is set.
bool sees_lines(lua_State* L) { return deeper_than(L, oldest_lines(L)); }

/// A call that was under way when the line hook was set comes to its end.
void note_return(lua_State* L) {
    if (deeper_than(L, oldest_lines(L))) return;
    lua_pushinteger(L, CallStack::raw_depth(L) - 1);
    set_slot(L, OLDEST_LINES);
}

bool has_hook(lua_State* L, Hook hook) {
    const bool has = push_hook(L, hook) != LUA_TNIL;
    lua_pop(L, 1);
    return has;
}

void on_event(lua_State* L, lua_Debug* event) {
    check_time(L);
    const bool is_line = event->event == LUA_HOOKLINE, is_return = event->event == LUA_HOOKRET;
    if (is_return) {
        if (take_flag(L, SETTER_RETURNS)) return;
        note_return(L);
    }
    if (is_line ? !sees_lines(L) : !has_hook(L, Hook::call)) return;

    const auto frame = Frame::active(L, L, 0);
    if (!frame || !frame->is_visible()) return;
    if (is_line) {
        push_hook(L, Hook::line);
        lua_pushinteger(L, event->currentline);
    } else {
        push_hook(L, Hook::call);
        lua_pushstring(L, is_return ? "return" : "call");
    }
    call_on_side_thread(L, !is_line && !is_return);
}

} // namespace

void exchange_hook(lua_State* L, Hook hook) {
    lua_State* main = main_thread(L);
    const bool sets = !lua_isnil(L, -1);
    push_hook(L, hook);
    lua_insert(L, -2);
    set_slot(L, static_cast<int>(hook));

    if (hook == Hook::call && sets) {
        lua_pushboolean(L, true);
        set_slot(L, SETTER_RETURNS);
    }
    if (hook == Hook::line) {
        // Set by the script itself, the setter's own call is the deepest; set by a hook for a call, that call is new.
        push_slot(L, SERVED_CALL);
        const bool for_call = lua_toboolean(L, -1);
        lua_pop(L, 1);
        lua_pushinteger(L, CallStack::raw_depth(main) - (L == main || for_call ? 1 : 0));
        set_slot(L, OLDEST_LINES);
    }

    int events = 0;
    if (has_hook(L, Hook::call)) events |= LUA_MASKCALL | LUA_MASKRET;
    if (has_hook(L, Hook::line)) events |= LUA_MASKLINE | LUA_MASKRET;
    lua_sethook(main, events ? on_event : nullptr, events, 0);
}

} // namespace dialect
