// Reading and making script values, for the functions that scripts call.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace dialect {

/// A number, or a string that holds one.
std::optional<int32_t> to_number(lua_State* L, int index);
/// A string, or a number, which becomes a string in its place on the stack. The text is followed by a NUL.
std::optional<std::string_view> to_text(lua_State* L, int index);
void push_text(lua_State* L, std::string_view text);

/// These raise "bad argument" errors. An argument with a default may be left out, but may not be nil.
[[noreturn]] void bad_argument(lua_State* L, int index, std::string_view why);
void require_value(lua_State* L, int index);
void require_type(lua_State* L, int index, int type);
int32_t number_argument(lua_State* L, int index);
int32_t number_argument(lua_State* L, int index, int32_t fallback);
std::string_view text_argument(lua_State* L, int index);
std::string_view text_argument(lua_State* L, int index, std::string_view fallback);

/// A function that scripts can see carries its name; that tells it from the run time's own, which tracebacks skip.
void push_function(lua_State* L, std::string_view name, lua_CFunction function);
std::string own_name(lua_State* L);

struct NamedFunction {
    const char* name;
    lua_CFunction function;
};
void define_functions(lua_State* L, std::initializer_list<NamedFunction> functions);

/// Between two tables without a tag of their own, at absolute indices.
void copy_entries(lua_State* L, int from, int to);

/// Pushes the table that the registry holds under `key`, which is made at first use. Weak keys let go of what nothing
/// else holds.
enum class Keys { strong, weak };
void push_private_table(lua_State* L, const void* key, Keys keys = Keys::strong);

/// Builds a string within the interpreter's memory limit. Between additions the stack must be left as it is found.
class TextBuilder {
public:
    explicit TextBuilder(lua_State* L) { luaL_buffinit(L, &buffer); }
    TextBuilder(const TextBuilder&) = delete;

    void add(std::string_view text) { luaL_addlstring(&buffer, text.data(), text.size()); }
    void add(char c) { luaL_addchar(&buffer, c); }
    void add_popped() { luaL_addvalue(&buffer); }
    void push() { luaL_pushresult(&buffer); }

private:
    luaL_Buffer buffer;
};

} // namespace dialect
