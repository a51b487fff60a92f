// Lets a record list its fields once, both to declare them and to show them to scripts by name:
//
//     #define POINT_FIELDS(GROUP) GROUP(int16_t, x, y) GROUP(uint8_t, colour)
//     struct point { SCRIPT_VISIBLE(POINT_FIELDS) };
//
// Such a record has no constructor: write `point{}` for one that is all zero.
#pragma once

#include <string_view>

/// Calls `visit(name, field)` for each field; `names` lists their names, separated by ", ".
void visit_fields(auto& visit, std::string_view names, auto&... fields) {
    const auto next_name = [&names] {
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(name.size() < names.size() ? name.size() + 2 : name.size());
        return name;
    };
    (visit(next_name(), fields), ...);
}

#define DECLARE_FIELD_GROUP(Type, ...) Type __VA_ARGS__;
#define VISIT_FIELD_GROUP(Type, ...) visit_fields(visit, #__VA_ARGS__, __VA_ARGS__);
#define SCRIPT_VISIBLE(FIELDS)                                                                                         \
    FIELDS(DECLARE_FIELD_GROUP)                                                                                        \
    void each_field(auto&& visit) { FIELDS(VISIT_FIELD_GROUP) }
