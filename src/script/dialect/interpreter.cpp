/*
 * Owns one Lua state and runs work in it under a memory and a time limit. Work enters through
 * protect(), which keeps the clock and has do_work called in protected mode, so that script errors
 * come back as false. Code deep inside a run finds the same clock through of() and check_time().
 */
#include "script/dialect/interpreter.h"

#include "script/dialect/chunks.h"
#include "script/dialect/errors.h"
#include "script/dialect/libraries.h"
#include "script/dialect/operators.h"
#include "script/dialect/tags.h"

#include <cstdlib>
#include <utility>

namespace dialect {
namespace {

constexpr size_t MEMORY_LIMIT = 128 << 20;

// So that a loop around a prompt that never needs a key still runs out of time.
constexpr std::chrono::milliseconds FEE_FOR_WAITING{1};

// Lua copies the main thread's extra space into each new thread, so coroutines and hook threads
// find their interpreter too.
Interpreter*& owner(lua_State* L) { return *static_cast<Interpreter**>(lua_getextraspace(L)); }

using Work = std::function<void(lua_State*)>;

int do_work(lua_State* L) {
    const auto& work = *static_cast<const Work*>(lua_touserdata(L, 1));
    lua_pop(L, 1);
    work(L);
    return 0;
}

} // namespace

Interpreter::Interpreter(Surroundings given) : surroundings(std::move(given)), time(surroundings.time_limit) {
    thread = lua_newstate(allocate, this);
    if (!thread) throw std::bad_alloc();
    owner(thread) = this;
    protect([](lua_State* L) {
        open_tags(L);
        open_operators(L);
        open_base_library(L);
        open_table_library(L);
        open_string_library(L);
        open_debug_library(L);
        open_error_handlers(L);
    });
}

Interpreter::~Interpreter() { lua_close(thread); }

Interpreter& Interpreter::of(lua_State* L) { return *owner(L); }

bool Interpreter::protect(const Work& work) {
    lua_State* L = thread;
    if (!lua_checkstack(L, LUA_MINSTACK)) return false;

    // Only the outermost run starts the clock afresh; a nested one spends what is left.
    if (open_runs++ == 0) time.begin_run();
    const bool was_running = time.set_running(true);
    lua_pushcfunction(L, do_work);
    lua_pushlightuserdata(L, const_cast<Work*>(&work));
    const Outcome outcome = protected_call(L, 1);
    time.set_running(was_running);
    open_runs--;
    return outcome == Outcome::done;
}

bool Interpreter::run(std::string_view file) {
    bool succeeded = false;
    // If run_file raises instead of returning, the flag stays false.
    protect([&](lua_State* L) { succeeded = run_file(L, file) == Outcome::done; });
    return succeeded;
}

Interpreter::Waiting::Waiting(Interpreter& interpreter) : time(interpreter.time), was_running(time.set_running(false)) {
    time.charge(FEE_FOR_WAITING);
}

void* Interpreter::allocate(void* self, void* block, size_t old_size, size_t new_size) {
    auto& interpreter = *static_cast<Interpreter*>(self);
    // Without a block, old_size tells the kind of object, not a size. Growing 100 bytes to 300
    // with 1000 in use gives 900 for the others and 1200 in the end.
    const size_t others = interpreter.memory_used - (block ? old_size : 0);
    if (new_size > MEMORY_LIMIT - others) return nullptr;

    void* resized = nullptr;
    if (new_size == 0) {
        std::free(block);
    } else if (!(resized = std::realloc(block, new_size))) {
        // The old block stays valid, and stays counted.
        return nullptr;
    }
    interpreter.memory_used = others + new_size;
    return resized;
}

void check_time_now_and_then(lua_State* L) {
    if (Interpreter::of(L).time.due()) check_time(L);
}

void check_time(lua_State* L) {
    TimeLimit& time = Interpreter::of(L).time;
    // A script that catches the timeout meets it again at each check while is_over() holds.
    if (time.is_over()) raise_reported(L);
    if (time.check()) raise(L, "script ran for too long");
}

} // namespace dialect
