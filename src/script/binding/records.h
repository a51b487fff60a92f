// Shows the program's records and arrays to scripts. A record's binding follows from its each_field.
#pragma once

#include "core/text.h"
#include "script/binding/objects.h"
#include "script/dialect/values.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace binding {

/// Names a record type for scripts; see script/record_names.h.
template <class T>
inline constexpr const char* record_name = nullptr;

template <class T>
concept Record = record_name<T>
!= nullptr;

/// How a value of type T, kept in the program, is pushed, and how one is stored there. A value that does not fit is
/// refused with the assignment error.
template <class T>
struct Stored;

struct Field {
    size_t offset;
    void (*push)(lua_State* L, void* place);
    void (*assign)(lua_State* L, void* place, int value);
};

template <class T>
constexpr Field field_at(size_t offset) {
    return {offset, [](lua_State* L, void* place) { Stored<T>::push(L, *static_cast<T*>(place)); },
            [](lua_State* L, void* place, int value) { Stored<T>::assign(L, *static_cast<T*>(place), value); }};
}

using Fields = std::unordered_map<std::string_view, Field>;

template <class T>
Fields list_fields() {
    Fields fields;
    const auto sample = std::make_unique<T>();
    const auto add = [&]<class Member>(std::string_view name, Member& member) {
        const auto offset = reinterpret_cast<char*>(&member) - reinterpret_cast<char*>(sample.get());
        fields.emplace(name, field_at<Member>(offset));
    };
    if constexpr (!std::is_empty_v<T>) sample->each_field(add);
    return fields;
}

template <std::integral T>
struct Stored<T> {
    static void push(lua_State* L, T number) { lua_pushinteger(L, static_cast<int32_t>(number)); }
    static void assign(lua_State* L, T& place, int value) {
        const auto number = dialect::to_number(L, value);
        if (!number) refuse_assignment(L, value, "number");
        place = static_cast<T>(*number);
    }
};

/// Texts in records lie outside the interpreter's memory limit, so they have one of their own.
constexpr size_t MAX_STORED_TEXT = 1023;

/// Nil counts as the empty text.
inline std::optional<std::string_view> to_c_text(lua_State* L, int index) {
    if (lua_isnil(L, index)) return "";
    const auto text = dialect::to_text(L, index);
    return text ? until_nul(*text) : text;
}

template <>
struct Stored<std::string> {
    static void push(lua_State* L, const std::string& text) { dialect::push_text(L, text); }
    static void assign(lua_State* L, std::string& place, int value) {
        const auto text = to_c_text(L, value);
        if (!text) refuse_assignment(L, value, "string");
        place = text->substr(0, MAX_STORED_TEXT);
    }
};

/// An object refers to the record itself, which must outlive the interpreter; assigning copies the whole record.
template <Record T>
struct Stored<T> {
    static Fields& fields() {
        static Fields listed = list_fields<T>();
        return listed;
    }

    static void define(lua_State* L) { define_class(L, TYPE); }
    static T* to(lua_State* L, int index) { return static_cast<T*>(to_object(L, TYPE, index)); }
    static void push(lua_State* L, T& record) { push_object(L, TYPE, &record); }
    static void assign(lua_State* L, T& place, int value) {
        const T* source = to(L, value);
        if (!source) refuse_assignment(L, value, TYPE.name);
        place = *source;
    }

private:
    static const Field* named_field(lua_State* L) {
        if (lua_type(L, 2) != LUA_TSTRING) return nullptr;
        const auto found = fields().find(*dialect::to_text(L, 2));
        return found == fields().end() ? nullptr : &found->second;
    }
    static int get(lua_State* L) {
        char* record = static_cast<char*>(self(L, TYPE));
        const Field* field = named_field(L);
        if (field) {
            field->push(L, record + field->offset);
        } else {
            push_own_field(L);
        }
        return 1;
    }
    static int set(lua_State* L) {
        char* record = static_cast<char*>(self(L, TYPE));
        const Field* field = named_field(L);
        if (field) {
            field->assign(L, record + field->offset, 3);
        } else {
            set_own_field(L);
        }
        return 0;
    }
    static constexpr ObjectType TYPE{record_name<T>, get, set};
};

template <Record T>
struct Stored<T*> {
    static void push(lua_State* L, T* record) {
        if (!record) return lua_pushnil(L);
        Stored<T>::push(L, *record);
    }
    static void assign(lua_State* L, T*& place, int value) {
        T* record = Stored<T>::to(L, value);
        if (!record && !lua_isnil(L, value)) refuse_assignment(L, value, record_name<T>);
        place = record;
    }
};

/// Scripts count the elements from 1, and can assign only to single ones.
template <class Element, size_t size>
struct Stored<std::array<Element, size>> {
    using Array = std::array<Element, size>;

    static void push(lua_State* L, Array& array) { push_object(L, TYPE, &array); }
    static void assign(lua_State* L, Array&, int value) { refuse_assignment(L, value, "array element"); }

private:
    static Element& element(lua_State* L) {
        Array& array = *static_cast<Array*>(self(L, TYPE));
        return array[element_index(L, size)];
    }
    static int get(lua_State* L) {
        Stored<Element>::push(L, element(L));
        return 1;
    }
    static int set(lua_State* L) {
        if constexpr (std::integral<Element>) {
            Element& place = element(L);
            place = static_cast<Element>(dialect::to_number(L, 3).value_or(0));
        } else {
            Stored<Element>::assign(L, element(L), 3);
        }
        return 0;
    }
    static constexpr ObjectType TYPE{"array", get, set};
};

} // namespace binding
