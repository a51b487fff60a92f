/*
 * Keeps the tag of each table and userdata and the methods that scripts set for pairs of tag and
 * event. The shared state is in the registry and in private tables found by the addresses of
 * static variables, and open_tags must fill the metatables before values are made. A table without
 * a new tag is an ordinary Lua table; set_tag moves its entries into a second table behind a box.
 * The raw functions therefore go through on_contents, which finds the table that really holds the
 * entries.
 */
#include "script/dialect/tags.h"

#include "script/dialect/errors.h"
#include "script/dialect/layout.h"
#include "script/dialect/operators.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <new>

namespace dialect {
namespace {

constexpr int EVENT_COUNT = std::size(EVENT_NAMES);

// Only their addresses matter: they are keys that no script can make.
char methods_key, metatables_key, userdata_key, last_tag_key, box_key;

// The body of a userdata, and of the box that holds a tagged table's contents.
struct Box {
    Tag tag;
    // Null in a table's box, which needs only the tag.
    void* pointer;
};

Box& box_at(lua_State* L, int index) { return *static_cast<Box*>(lua_touserdata(L, index)); }

void push_box(lua_State* L, Box box) { new (lua_newuserdatauv(L, sizeof(Box), 1)) Box(box); }

// Widened before multiplying, as a high tag would overflow 32 bits. With 14 events, tag 5 and lt
// (11) give slot 81, which any_method splits again: 81 / 14 is 5, remainder 11.
lua_Integer method_slot(Tag tag, Event event) { return lua_Integer{tag} * EVENT_COUNT + static_cast<int>(event); }

Tag last_tag(lua_State* L) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &last_tag_key);
    // Before the first new_tag nothing is stored, so counting starts from FUNCTION_TAG and the
    // first new tag is FIRST_NEW_TAG.
    const Tag last = to_number(L, -1).value_or(FUNCTION_TAG);
    lua_pop(L, 1);
    return last;
}

void clear_but_for_box(lua_State* L, int table) {
    for (lua_pushnil(L); lua_next(L, table);) {
        lua_pop(L, 1);
        if (lua_islightuserdata(L, -1)) continue;
        lua_pushvalue(L, -1);
        lua_pushnil(L);
        // Setting an existing entry to nil is the one kind of assignment lua_next allows during a
        // traversal, so nothing may be added here.
        lua_rawset(L, table);
    }
}

void give_metatable(lua_State* L, int index, Tag tag) {
    index = lua_absindex(L, index);
    push_metatable(L, tag);
    lua_setmetatable(L, index);
}

} // namespace

void open_tags(lua_State* L) {
    push_private_table(L, &metatables_key);
    // Makes seven metatables, for tags 0 to 6, in slots 1 to 7; the last serves every new tag.
    for (Tag tag = USERDATA_TAG; tag <= FIRST_NEW_TAG; tag++) {
        lua_newtable(L);
        lua_rawseti(L, -2, tag + 1);
    }

    // One value of a basic type sets the metatable of them all.
    lua_pushnil(L);
    lua_pushinteger(L, 0);
    lua_pushliteral(L, "");
    lua_pushcfunction(L, lua_gettop);
    for (int sample = -4; sample < 0; sample++) give_metatable(L, sample, tag_of(L, sample));
    // The four samples and the table of metatables.
    lua_pop(L, 5);
}

Tag new_tag(lua_State* L) {
    const Tag tag = last_tag(L) + 1;
    // Raised before the tag is stored, so the last tag stays below INT32_MAX and adding one to it
    // cannot overflow.
    if (tag == INT32_MAX) raise(L, "tag table overflow");
    lua_pushinteger(L, tag);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &last_tag_key);
    return tag;
}

bool tag_exists(lua_State* L, Tag tag) { return tag >= 0 && tag <= last_tag(L); }

Tag tag_of(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNUMBER: return NUMBER_TAG;
    case LUA_TSTRING: return STRING_TAG;
    case LUA_TFUNCTION: return FUNCTION_TAG;
    case LUA_TUSERDATA: return box_at(L, index).tag;
    case LUA_TTABLE: {
        const Tag tag = lua_rawgetp(L, index, &box_key) == LUA_TNIL ? TABLE_TAG : box_at(L, -1).tag;
        lua_pop(L, 1);
        return tag;
    }
    default: return NIL_TAG;
    }
}

/// "gettable" and "settable" methods see every access, while Lua 5.4 reports only those to absent keys. So a tagged
/// table is kept empty, but for a box that holds its tag and its contents.
void set_tag(lua_State* L, int table, Tag tag) {
    table = lua_absindex(L, table);
    if (lua_rawgetp(L, table, &box_key) != LUA_TNIL) {
        // The metatable can stay, because all new tags share one.
        box_at(L, -1).tag = tag;
    } else {
        push_box(L, {tag});
        lua_newtable(L);
        move_layout(L, table, -1);
        copy_entries(L, table, lua_gettop(L));
        lua_setiuservalue(L, -2, 1);
        // The box goes in only after the entries are copied, or it would be copied into its own
        // contents, and before the table is cleared, which spares it.
        lua_rawsetp(L, table, &box_key);
        clear_but_for_box(L, table);
        give_metatable(L, table, tag);
    }
    // The box if the table had one, otherwise the nil that the lookup left.
    lua_pop(L, 1);
}

bool accepts_method(Tag tag, Event event) {
    if (tag == NIL_TAG || tag >= FIRST_NEW_TAG) return true;
    switch (event) {
    case Event::gettable:
    case Event::settable: return tag != TABLE_TAG;
    case Event::index: return tag == TABLE_TAG;
    case Event::getglobal: return false;
    case Event::setglobal: return tag == FUNCTION_TAG;
    // Numbers accept a method for pow, though not for the other arithmetic events.
    case Event::pow: return tag != STRING_TAG;
    case Event::function: return tag != FUNCTION_TAG;
    default: return tag != NUMBER_TAG && tag != STRING_TAG;
    }
}

bool push_tag_method(lua_State* L, Tag tag, Event event) {
    push_private_table(L, &methods_key);
    const bool found = lua_rawgeti(L, -1, method_slot(tag, event)) != LUA_TNIL;
    lua_remove(L, -2);
    if (!found) lua_pop(L, 1);
    return found;
}

void set_tag_method(lua_State* L, Tag tag, Event event) {
    const bool removes = lua_isnil(L, -1);
    if (!removes) intercept(L, tag, event);
    push_private_table(L, &methods_key);
    lua_insert(L, -2);
    lua_rawseti(L, -2, method_slot(tag, event));
    lua_pop(L, 1);
    // Runs once the slot is empty, so a search of the methods no longer finds the removed one.
    if (removes) release(L, tag, event);
}

bool any_method(lua_State* L, const std::function<bool(Tag, Event)>& wanted) {
    push_private_table(L, &methods_key);
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
        const lua_Integer slot = lua_tointeger(L, -2);
        if (wanted(static_cast<Tag>(slot / EVENT_COUNT), static_cast<Event>(slot % EVENT_COUNT))) {
            // Drops the key, the value and the methods table. A finished traversal has already
            // popped its key, so there only the table is left.
            lua_pop(L, 3);
            return true;
        }
    }
    lua_pop(L, 1);
    return false;
}

std::optional<Event> event_served_by(lua_State* L, int function) {
    function = lua_absindex(L, function);
    push_private_table(L, &methods_key);
    // A function that serves several events yields whichever lua_next meets first, and that order
    // is not defined.
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
        if (!lua_rawequal(L, -1, function)) continue;
        const auto event = static_cast<Event>(lua_tointeger(L, -2) % EVENT_COUNT);
        lua_pop(L, 3);
        return event;
    }
    lua_pop(L, 1);
    return std::nullopt;
}

void push_metatable(lua_State* L, Tag tag) {
    push_private_table(L, &metatables_key);
    lua_rawgeti(L, -1, std::min<Tag>(tag, FIRST_NEW_TAG) + 1);
    lua_remove(L, -2);
}

void push_new_table(lua_State* L) {
    lua_newtable(L);
    lay_out(L, -1, 0);
    give_metatable(L, -1, TABLE_TAG);
}

int on_contents(lua_State* L, int table, int operands, RawOperation operation) {
    table = lua_absindex(L, table);
    if (lua_rawgetp(L, table, &box_key) == LUA_TNIL) {
        lua_pop(L, 1);
        return operation(L, table);
    }
    lua_getiuservalue(L, -1, 1);
    lua_remove(L, -2);
    // The contents go beneath the operands, so the operation finds these on top as usual. With two
    // operands at 4 and 5, the contents land at 4 and the operands move to 5 and 6.
    const int contents = lua_gettop(L) - operands;
    lua_insert(L, contents);
    const int result = operation(L, contents);
    lua_remove(L, contents);
    return result;
}

int raw_get(lua_State* L, int table) {
    if (lua_isnil(L, -1)) raise(L, "table index is nil");
    return on_contents(L, table, 1, lua_rawget);
}

void raw_set(lua_State* L, int table) {
    on_contents(L, table, 2, [](lua_State* L, int contents) {
        // place_key gets a copy of the key, as lua_rawset still needs the original beneath the
        // value.
        lua_pushvalue(L, -2);
        place_key(L, contents);
        lua_rawset(L, contents);
        return 0;
    });
}

int raw_get_item(lua_State* L, int table, int32_t position) {
    table = lua_absindex(L, table);
    lua_pushinteger(L, position);
    return raw_get(L, table);
}

void raw_set_item(lua_State* L, int table, int32_t position) {
    table = lua_absindex(L, table);
    lua_pushinteger(L, position);
    lua_insert(L, -2);
    raw_set(L, table);
}

void raw_set_field(lua_State* L, int table, const char* name) {
    table = lua_absindex(L, table);
    lua_pushstring(L, name);
    lua_insert(L, -2);
    raw_set(L, table);
}

void push_userdata(lua_State* L, void* pointer, Tag tag) {
    push_private_table(L, &userdata_key);
    // The tag is part of the cache key, so one pointer under two tags gives two distinct userdata.
    lua_pushfstring(L, "%d %p", tag, pointer);
    lua_pushvalue(L, -1);
    if (lua_rawget(L, -3) == LUA_TNIL) {
        lua_pop(L, 1);
        push_box(L, {tag, pointer});
        give_metatable(L, -1, tag);
        lua_pushvalue(L, -2);
        lua_pushvalue(L, -2);
        lua_rawset(L, -5);
    }
    // Puts the userdata in the cache table's place; the pop then removes the key, and one value
    // remains.
    lua_replace(L, -3);
    lua_pop(L, 1);
}

void* pointer_of(lua_State* L, int userdata) { return box_at(L, userdata).pointer; }

} // namespace dialect
