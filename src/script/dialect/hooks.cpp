#include "script/dialect/hooks.h"

#include "script/dialect/errors.h"
#include "script/dialect/frames.h"
#include "script/dialect/interpreter.h"

namespace dialect {
namespace {

char hooks_key;

int push_hook(lua_State* L, Hook hook) {
    push_private_table(L, &hooks_key);
    const int type = lua_rawgeti(L, -1, static_cast<int>(hook));
    lua_remove(L, -2);
    return type;
}

/// Lua switches hooks off for a thread that is in one; the script's function runs on a thread of its own, which would
/// take the hooks over, without them.
void call_on_side_thread(lua_State* L) {
    Interpreter& interpreter = Interpreter::of(L);
    lua_State* side = lua_newthread(L);
    lua_sethook(side, nullptr, 0, 0);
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

void exchange_hook(lua_State* L, Hook hook) {
    push_hook(L, hook);
    lua_insert(L, -2);
    push_private_table(L, &hooks_key);
    lua_insert(L, -2);
    lua_rawseti(L, -2, static_cast<int>(hook));

    int events = 0;
    if (push_hook(L, Hook::call) != LUA_TNIL) events |= LUA_MASKCALL | LUA_MASKRET;
    if (push_hook(L, Hook::line) != LUA_TNIL) events |= LUA_MASKLINE;
    lua_pop(L, 3);
    lua_sethook(main_thread(L), events ? on_event : nullptr, events, 0);
}

} // namespace dialect
