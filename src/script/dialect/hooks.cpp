#include "script/dialect/hooks.h"

#include "script/dialect/errors.h"
#include "script/dialect/frames.h"
#include "script/dialect/interpreter.h"

namespace dialect {
namespace {

constexpr int INSTRUCTIONS_BETWEEN_CHECKS = 100;

char hooks_key;

int push_hook(lua_State* L, Hook hook) {
    push_private_table(L, &hooks_key);
    const int type = lua_rawgeti(L, -1, static_cast<int>(hook));
    lua_remove(L, -2);
    return type;
}

/// Lua switches hooks off for a thread that is in one, so the script's function needs a thread that is still watched.
void call_on_side_thread(lua_State* L) {
    Interpreter& interpreter = Interpreter::of(L);
    lua_State* side = lua_newthread(L);
    watch_time(side);
    lua_insert(L, -3);
    lua_xmove(L, side, 2);

    interpreter.thread = side;
    const Outcome outcome = protected_call(side, 1);
    interpreter.thread = L;
    if (outcome != Outcome::done) raise_reported(L);
    lua_pop(L, 1);
}

void on_event(lua_State* L, lua_Debug* event) {
    check_time(L);
    if (event->event == LUA_HOOKCOUNT) return;

    const auto frame = Frame::active(L, L, 0);
    if (!frame || !frame->is_visible()) return;
    if (event->event == LUA_HOOKLINE) {
        push_hook(L, Hook::line);
        lua_pushinteger(L, event->currentline);
    } else {
        push_hook(L, Hook::call);
        lua_pushstring(L, event->event == LUA_HOOKRET ? "return" : "call");
    }
    call_on_side_thread(L);
}

} // namespace

void watch_time(lua_State* thread) { lua_sethook(thread, on_event, LUA_MASKCOUNT, INSTRUCTIONS_BETWEEN_CHECKS); }

void exchange_hook(lua_State* L, Hook hook) {
    push_hook(L, hook);
    lua_insert(L, -2);
    push_private_table(L, &hooks_key);
    lua_insert(L, -2);
    lua_rawseti(L, -2, static_cast<int>(hook));

    int events = LUA_MASKCOUNT;
    if (push_hook(L, Hook::call) != LUA_TNIL) events |= LUA_MASKCALL | LUA_MASKRET;
    if (push_hook(L, Hook::line) != LUA_TNIL) events |= LUA_MASKLINE;
    lua_pop(L, 3);
    lua_sethook(main_thread(L), on_event, events, INSTRUCTIONS_BETWEEN_CHECKS);
    // Setting the hook starts its count anew.
    check_time(L);
}

} // namespace dialect
