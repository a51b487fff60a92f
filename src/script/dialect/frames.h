// The call stack as scripts see it: their own functions and those they called, without the run time's helpers.
#pragma once

#include "script/dialect/values.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialect {

/// A chunk's name as messages show it: file `name' for "@name", string "text..." for the text itself. Tracebacks and
/// the debug library give it less room than syntax errors.
inline constexpr size_t ROOM_IN_TRACEBACK = 60;
inline constexpr size_t ROOM_IN_SYNTAX_ERROR = 80;
std::string short_source(std::string_view whole, size_t room = ROOM_IN_TRACEBACK);

/// The function at `index` is the main function of a chunk, which a chunk of Lua 5.4's own makes.
void mark_as_main(lua_State* L, int index);

/// An active call, or a function that is not running.
class Frame {
public:
    struct Name {
        std::string text;
        std::string_view kind; // "global", "local", "field", "tag-method", or empty with no name
    };

    /// Raw level `level` of `thread`; answers that need the stack use that of `L`.
    static std::optional<Frame> active(lua_State* L, lua_State* thread, int level);
    static Frame of_function(lua_State* L, int index);

    bool is_visible() const;
    void push_function() const;
    Name name() const;
    std::string_view kind() const { return is_main ? "main" : info.what; } // "main", "Lua" or "C"
    std::string_view source() const;
    int line_defined() const { return is_main ? 0 : info.linedefined; }
    int current_line() const { return info.currentline; }
    int upvalue_count() const;

    /// The script's own locals, from 1. Both give the name; the first pushes the value, the second pops it.
    std::optional<std::string> get_local(int number) const;
    std::optional<std::string> set_local(int number) const;

private:
    explicit Frame(lua_State* L) : L(L) {}
    void find_out_whether_main();
    std::optional<Name> name_in_call() const;
    std::optional<Name> name_of_called_value() const;
    /// The slots of the locals that scripts know, in their order.
    std::vector<int> script_locals() const;

    lua_State* L;
    lua_State* thread = nullptr; // none for a function that is not running
    int level = 0;
    int function_index = 0;
    mutable lua_Debug info{};
    bool is_main = false;
};

lua_State* main_thread(lua_State* L);

/// Level 0 is the innermost visible frame.
class CallStack {
public:
    explicit CallStack(lua_State* L);

    /// How many calls of the thread are under way, the run time's own among them.
    static int raw_depth(lua_State* thread);

    int depth() const;
    std::optional<Frame> at(int level) const;

private:
    /// A run of visible frames that follow each other.
    struct Stretch {
        lua_State* thread;
        int first_level, count;
    };
    void add_thread(lua_State* thread);

    lua_State* L;
    std::vector<Stretch> stretches;
};

} // namespace dialect
