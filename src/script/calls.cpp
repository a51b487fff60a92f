// Calling script functions with values, which so never pass through script text.
#include "core/log.h"
#include "model/item_filter.h"
#include "script/binding/records.h"
#include "script/dialect/globals.h"
#include "script/host.h"
#include "script/record_names.h"
#include "script/running.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using binding::Stored;

namespace {

std::string lua_item_tester_fct;

std::optional<ScriptValue> result_as(char letter, lua_State* L, int index) {
    switch (letter) {
    case 'd':
    case 'l': return number_result(L, index);
    case 's': return text_result(L, index);
    case 'O': return Stored<object_type>::to(L, index);
    default: return std::nullopt;
    }
}

/// Gives the results before the first unknown letter of `ret`, or nothing after a script error.
std::optional<std::vector<ScriptValue>> call(std::string_view function, std::initializer_list<ScriptValue> args,
                                             std::string_view ret) {
    std::vector<ScriptValue> results;
    const bool succeeded = with_scripts([&](lua_State* L) {
        luaL_checkstack(L, static_cast<int>(args.size() + ret.size() + LUA_MINSTACK), nullptr);
        dialect::get_global(L, function);
        for (const ScriptValue& argument : args) {
            std::visit([L]<class T>(const T& value) { Stored<T>::push(L, value); }, argument);
        }
        lua_call(L, static_cast<int>(args.size()), static_cast<int>(ret.size()));

        int index = 0;
        for (const char letter : ret) {
            const auto result = result_as(letter, L, ++index);
            if (!result) break;
            results.push_back(*result);
        }
    });
    return succeeded ? std::optional(results) : std::nullopt;
}

/// A script may keep the object it is shown, so an item that is not in the inventory is shown as a lasting copy.
object_type* lasting(const object_type& item) {
    static object_type copy;
    const auto found = std::ranges::find_if(inventory, [&](const object_type& own) { return &own == &item; });
    if (found != inventory.end()) return &*found;
    copy = item;
    return &copy;
}

/// Only the low byte of the verdict counts; a filter that fails refuses the item.
bool lua_item_tester(const object_type& item) {
    const auto verdict = call(lua_item_tester_fct, {lasting(item)}, "d");
    return verdict && static_cast<uint8_t>(std::get<int>(verdict->front()));
}

} // namespace

std::optional<std::vector<ScriptValue>> call_lua(std::string_view function, std::initializer_list<ScriptValue> args,
                                                 std::string_view ret) {
    auto results = call(function, args, ret);
    if (!results) {
        plog_fmt("ERROR in lua_call while calling '%s' from call_lua.\nThings should start breaking up from now on!",
                 function);
    } else if (results->size() < ret.size()) {
        plog_fmt("ERROR in lua_call while calling '%s' from call_lua:\n  Unkown return type '%c'", function,
                 ret[results->size()]);
        results.reset();
    }
    return results;
}

void lua_set_item_tester(int tval, std::string_view fct) {
    if (tval) {
        item_tester_tval = tval;
    } else {
        lua_item_tester_fct = fct;
        item_tester_hook = lua_item_tester;
    }
}
