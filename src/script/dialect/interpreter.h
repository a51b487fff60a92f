// A Lua 4.0 interpreter with 32-bit integer numbers, which runs on Lua 5.4 and which no script can bring down.
#pragma once

#include "script/dialect/time_limit.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct lua_State;

namespace dialect {

/// All that scripts reach of the world outside, apart from print and the functions that the host adds.
struct Surroundings {
    std::function<void(std::string_view text)> alert;
    std::function<std::optional<std::string>(std::string_view name)> read_file;
    std::chrono::milliseconds time_limit{10000}; // of processor time, for one run
};

class Interpreter {
public:
    explicit Interpreter(Surroundings surroundings);
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    static Interpreter& of(lua_State* L);

    /// The one way in: `work` gets an empty stack and may raise script errors, which are reported and give false.
    bool protect(const std::function<void(lua_State*)>& work);
    /// False when the file is missing or fails.
    bool run(std::string_view file);
    bool is_running() const { return open_runs > 0; }

    /// While this lives the script is waiting for the player, which does not count against its time.
    class Waiting {
    public:
        explicit Waiting(Interpreter& interpreter);
        ~Waiting() { time.set_running(was_running); }

    private:
        TimeLimit& time;
        bool was_running;
    };

    const Surroundings surroundings;
    TimeLimit time;
    lua_State* thread; // the main one, except while a script's debug hook runs

private:
    static void* allocate(void* self, void* block, size_t old_size, size_t new_size);

    size_t memory_used = 0;
    int open_runs = 0;
};

/// Raises an error once the time is over. Whatever may loop without running script code calls it.
void check_time(lua_State* L);
/// The same, for what runs very often: only each so many times.
void check_time_now_and_then(lua_State* L);

} // namespace dialect
