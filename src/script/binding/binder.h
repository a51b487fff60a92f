// Shows the program's functions, constants and variables to scripts. A function's binding follows from its signature.
#pragma once

#include "script/binding/objects.h"
#include "script/binding/records.h"
#include "script/dialect/globals.h"
#include "script/dialect/interpreter.h"
#include "script/dialect/tags.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace binding {

template <class T>
T argument(lua_State* L, int index) {
    if constexpr (std::same_as<T, std::string_view>) {
        const auto text = to_c_text(L, index);
        if (!text) refuse_argument(L, index, "string");
        return *text;
    } else {
        const auto number = dialect::to_number(L, index);
        if (!number) refuse_argument(L, index, "number");
        // A flag is a byte to scripts.
        return static_cast<std::conditional_t<std::same_as<T, bool>, int8_t, T>>(*number);
    }
}

/// The braces test them from left to right.
template <class... Parameters, size_t... positions>
std::tuple<Parameters...> all_arguments([[maybe_unused]] lua_State* L, std::index_sequence<positions...>) {
    return {argument<Parameters>(L, positions + 1)...};
}

template <class T>
int push_results(lua_State* L, const T& result) {
    Stored<T>::push(L, result);
    return 1;
}

template <class First, class Second>
int push_results(lua_State* L, const std::pair<First, Second>& results) {
    push_results(L, results.first);
    return 1 + push_results(L, results.second);
}

enum class Takes { moments, players_time };

template <Takes takes, class Result, class... Parameters>
int call_for_script(lua_State* L, Result (*function)(Parameters...)) {
    const auto arguments = all_arguments<Parameters...>(L, std::index_sequence_for<Parameters...>());
    constexpr int COUNT = sizeof...(Parameters);
    if (lua_gettop(L) > COUNT) refuse_argument(L, COUNT + 1, "no value");

    const auto call = [&] {
        std::optional<dialect::Interpreter::Waiting> waiting;
        if (takes == Takes::players_time) waiting.emplace(dialect::Interpreter::of(L));
        return std::apply(function, arguments);
    };
    int results = 0;
    if constexpr (std::is_void_v<Result>) {
        call();
    } else {
        results = push_results(L, call());
    }
    // The function may have run a script that used up the time, and returned as if nothing had happened.
    dialect::check_time(L);
    return results;
}

template <auto function, Takes takes = Takes::moments>
int bound(lua_State* L) {
    return call_for_script<takes>(L, function);
}

/// Scripts shared with the server pass a player index first, for which the client has no use.
template <auto function>
struct WithPlayerIndex;

template <class Result, class... Parameters, Result (*function)(Parameters...)>
struct WithPlayerIndex<function> {
    static Result call(int, Parameters... arguments) { return function(arguments...); }
};

template <auto function>
constexpr lua_CFunction bound_with_index = bound<WithPlayerIndex<function>::call>;

struct Constant {
    const char* name;
    int32_t value;
};

inline void define_constants(lua_State* L, std::initializer_list<Constant> constants) {
    for (const auto& [name, value] : constants) {
        lua_pushinteger(L, value);
        dialect::set_global(L, name);
    }
}

template <Record... Records>
void define_classes(lua_State* L) {
    (Stored<Records>::define(L), ...);
}

/// The global holds a stand-in whose "getglobal" and "setglobal" methods reach the variable.
template <auto& variable>
void define_variable(lua_State* L, std::string_view name) {
    using Access = Stored<std::remove_reference_t<decltype(variable)>>;
    const dialect::Tag tag = dialect::new_tag(L);
    dialect::push_function(L, name, [](lua_State* L) { return push_results(L, variable); });
    dialect::set_tag_method(L, tag, dialect::Event::getglobal);
    dialect::push_function(L, name, [](lua_State* L) {
        Access::assign(L, variable, 3);
        return 0;
    });
    dialect::set_tag_method(L, tag, dialect::Event::setglobal);
    dialect::push_userdata(L, &variable, tag);
    dialect::set_global(L, name);
}

} // namespace binding

/// Entries for define_functions and define_constants, for what scripts know by its C++ name.
// clang-format off
#define BOUND(function) {#function, binding::bound<function>}
#define BOUND_WITH_INDEX(function) {#function, binding::bound_with_index<function>}
#define CONSTANT(name) {#name, name}
// clang-format on
