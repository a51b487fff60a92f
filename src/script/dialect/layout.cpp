#include "script/dialect/layout.h"

#include "script/dialect/errors.h"
#include "script/dialect/numbers.h"

#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace dialect {
namespace {

// Only their addresses matter: they are keys that no script can make.
char layout_key, serials_key, last_serial_key;

constexpr uint32_t SMALLEST_SIZE = 4;
constexpr int32_t NO_NODE = -1;

enum class KeyKind : uint8_t { none, number, text, object };

/// A key as a layout holds it. The bytes of a text, and an object, are kept alive by the layout's table of keys.
struct Key {
    KeyKind kind = KeyKind::none;
    uint32_t hash = 0;
    int32_t number = 0;
    uint32_t length = 0;
    const void* identity = nullptr; // a text's bytes, or an object's address

    bool operator==(const Key& other) const {
        if (kind != other.kind || hash != other.hash) return false;
        switch (kind) {
        case KeyKind::number: return number == other.number;
        case KeyKind::text:
            return length == other.length &&
                   (identity == other.identity || std::memcmp(identity, other.identity, length) == 0);
        default: return identity == other.identity;
        }
    }
};

struct Node {
    Key key;
    int32_t next = NO_NODE;

    bool is_free() const { return key.kind == KeyKind::none; }
};

/// The body of the userdata that records a layout: this header, followed by the nodes. Its user value is the table
/// of keys, which holds the key of node i at i + 1, unless that key is a number.
struct Layout {
    uint32_t size;      // a power of two
    uint32_t last_free; // only ever moves down

    std::span<Node> nodes() { return {reinterpret_cast<Node*>(this + 1), size}; }
    Node& operator[](uint32_t position) { return nodes()[position]; }
    uint32_t main_position(const Key& key) const { return key.hash & (size - 1); }
};
static_assert(sizeof(Layout) % alignof(Node) == 0);

/// Computed in unsigned 32-bit arithmetic, over at most 32 of the bytes.
uint32_t text_hash(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    uint32_t hash = length;
    const uint32_t step = (length >> 5) | 1;
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    for (; length >= step; length -= step) hash ^= (hash << 5) + (hash >> 2) + *byte++;
    return hash;
}

/// Objects were placed by their addresses, which change from run to run; here they are numbered as they turn up.
uint32_t serial_of(lua_State* L, int object) {
    push_private_table(L, &serials_key, Keys::weak);
    lua_pushvalue(L, object);
    if (lua_rawget(L, -2) == LUA_TNUMBER) {
        const auto serial = static_cast<uint32_t>(lua_tointeger(L, -1));
        lua_pop(L, 2);
        return serial;
    }
    lua_pop(L, 1);

    lua_rawgetp(L, LUA_REGISTRYINDEX, &last_serial_key);
    const auto serial = static_cast<uint32_t>(lua_tointeger(L, -1) + 1);
    lua_pop(L, 1);
    lua_pushinteger(L, serial);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &last_serial_key);

    lua_pushvalue(L, object);
    lua_pushinteger(L, serial);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return serial;
}

Key key_at(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNUMBER: {
        const int32_t number = wrapped(lua_tointeger(L, index));
        return {.kind = KeyKind::number, .hash = static_cast<uint32_t>(number), .number = number};
    }
    case LUA_TSTRING: {
        size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return {.kind = KeyKind::text,
                .hash = text_hash({text, length}),
                .length = static_cast<uint32_t>(length),
                .identity = text};
    }
    case LUA_TNIL: raise(L, "table index is nil");
    case LUA_TBOOLEAN: return {.kind = KeyKind::object, .identity = lua_toboolean(L, index) ? &layout_key : nullptr};
    default: return {.kind = KeyKind::object, .hash = serial_of(L, index), .identity = lua_topointer(L, index)};
    }
}

/// A table at least three quarters full doubles, and one at most a quarter full halves, down to the smallest size.
uint32_t size_after_growth(uint32_t old_size, uint32_t values) {
    if (4 * uint64_t{values} >= 3 * uint64_t{old_size}) return old_size * 2;
    if (4 * uint64_t{values} <= old_size && old_size > SMALLEST_SIZE) return old_size / 2;
    return old_size;
}

/// A table's layout, pushed on the stack with its table of keys above it. What it pushes stays there: after an error,
/// the top of the stack is the message, and Lua clears the rest.
class Record {
public:
    /// The layout of the table at the absolute index `table`, which gets one if it has none.
    Record(lua_State* L, int table) : L(L), table(table) {
        luaL_checkstack(L, STACK_NEEDED, nullptr);
        if (lua_rawgetp(L, table, &layout_key) == LUA_TUSERDATA) {
            layout = static_cast<Layout*>(lua_touserdata(L, -1));
            lua_getiuservalue(L, -1, 1);
            keys = lua_gettop(L);
        } else {
            lua_pop(L, 1);
            make(SMALLEST_SIZE);
            place_present_keys();
        }
    }

    /// A new, empty layout for the table, of a size that is a power of two.
    Record(lua_State* L, int table, uint32_t size) : L(L), table(table) {
        luaL_checkstack(L, STACK_NEEDED, nullptr);
        make(size);
    }

    Record(const Record&) = delete;

    int32_t find(const Key& key) {
        Layout& nodes = *layout;
        for (auto position = static_cast<int32_t>(nodes.main_position(key)); position != NO_NODE;
             position = nodes[position].next) {
            if (nodes[position].key == key) return position;
            if (nodes[position].is_free()) break;
        }
        return NO_NODE;
    }

    /// Gives a node to the key at `index` on the stack, which has none.
    void insert(const Key& key, int index) {
        Layout& nodes = *layout;
        const uint32_t main = nodes.main_position(key);
        uint32_t target = main;
        bool took_a_value = false;

        if (!nodes[main].is_free()) {
            const uint32_t free = nodes.last_free;
            const uint32_t others_main = nodes.main_position(nodes[main].key);
            if (others_main != main) {
                // The key in the way moves aside, but its value stays with the new key until that gets its own.
                uint32_t previous = others_main;
                while (nodes[previous].next != static_cast<int32_t>(main)) previous = nodes[previous].next;
                nodes[previous].next = static_cast<int32_t>(free);
                took_a_value = has_value(main);
                nodes[free] = nodes[main];
                move_key(main, free);
                nodes[main].next = NO_NODE;
            } else {
                nodes[free].next = nodes[main].next;
                nodes[main].next = static_cast<int32_t>(free);
                target = free;
            }
        }
        nodes[target].key = key;
        set_key(target, key, index);

        while (!nodes[nodes.last_free].is_free()) {
            if (nodes.last_free == 0) return grow(target, took_a_value, key, index);
            nodes.last_free--;
        }
    }

    /// Pushes the key of the node, unless the node is free.
    bool push_key(uint32_t position) {
        const Node& node = (*layout)[position];
        if (node.is_free()) return false;
        if (node.key.kind == KeyKind::number) {
            lua_pushinteger(L, node.key.number);
        } else {
            lua_rawgeti(L, keys, position + 1);
        }
        return true;
    }

    uint32_t size() const { return layout->size; }

private:
    // Two for each layout while the table grows, and the key being moved.
    static constexpr int STACK_NEEDED = 8;
    // Beyond this a node's position would no longer fit its field.
    static constexpr uint32_t MAX_SIZE = uint32_t{1} << 30;

    void make(uint32_t size) {
        const size_t bytes = sizeof(Layout) + size * sizeof(Node);
        layout = new (lua_newuserdatauv(L, bytes, 1)) Layout{size, size - 1};
        std::uninitialized_value_construct_n(layout->nodes().data(), size);
        lua_createtable(L, static_cast<int>(size), 0);
        lua_pushvalue(L, -1);
        lua_setiuservalue(L, -3, 1);
        keys = lua_gettop(L);
        lua_pushvalue(L, keys - 1);
        lua_rawsetp(L, table, &layout_key);
    }

    /// For a table that the run time has filled on its own.
    void place_present_keys() {
        for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 1)) {
            if (lua_islightuserdata(L, -2)) continue;
            const Key key = key_at(L, -2);
            if (find(key) == NO_NODE) insert(key, lua_gettop(L) - 1);
        }
    }

    bool has_value(uint32_t position) {
        if (!push_key(position)) return false;
        const bool has = lua_rawget(L, table) != LUA_TNIL;
        lua_pop(L, 1);
        return has;
    }

    void set_key(uint32_t position, const Key& key, int index) {
        if (key.kind == KeyKind::number) return;
        lua_pushvalue(L, index);
        lua_rawseti(L, keys, position + 1);
    }

    void move_key(uint32_t from, uint32_t to) {
        if ((*layout)[to].key.kind == KeyKind::number) return;
        lua_rawgeti(L, keys, from + 1);
        lua_rawseti(L, keys, to + 1);
    }

    /// The last free node is taken. The keys whose values are not nil are laid out anew from the first node on, in a
    /// size that suits their number, and the newcomer is placed again.
    void grow(uint32_t newcomer, bool newcomer_has_value, const Key& key, int index) {
        const uint32_t old_size = layout->size;
        std::vector<bool> kept(old_size);
        uint32_t count = 0;
        for (uint32_t position = 0; position < old_size; position++) {
            kept[position] = position == newcomer ? newcomer_has_value : has_value(position);
            count += kept[position];
        }
        const uint32_t size = size_after_growth(old_size, count);
        if (size > MAX_SIZE) raise(L, "table overflow");

        // The old layout stays on the stack, and so alive, until this is done.
        const int old_keys = keys;
        Layout& old = *layout;
        make(size);
        for (uint32_t position = 0; position < old_size; position++) {
            if (!kept[position]) continue;
            const Key& moving = old.nodes()[position].key;
            if (moving.kind != KeyKind::number) lua_rawgeti(L, old_keys, position + 1);
            insert(moving, lua_gettop(L));
            lua_settop(L, keys);
        }
        if (find(key) == NO_NODE) insert(key, index);
    }

    lua_State* L;
    int table;
    Layout* layout = nullptr;
    int keys = 0; // the index of the table of keys
};

uint32_t size_for(int items) {
    uint32_t size = SMALLEST_SIZE;
    while (size <= static_cast<uint32_t>(items)) size *= 2;
    return size;
}

} // namespace

void lay_out(lua_State* L, int table, int items) {
    const int top = lua_gettop(L);
    Record(L, lua_absindex(L, table), size_for(items));
    lua_settop(L, top);
}

void place_key(lua_State* L, int table) {
    table = lua_absindex(L, table);
    const int index = lua_gettop(L);
    const Key key = key_at(L, index);
    Record record(L, table);
    if (record.find(key) == NO_NODE) record.insert(key, index);
    lua_settop(L, index - 1);
}

bool next_in_layout(lua_State* L, int table) {
    table = lua_absindex(L, table);
    const int index = lua_gettop(L);
    Record record(L, table);
    uint32_t position = 0;
    if (!lua_isnil(L, index)) {
        const int32_t found = record.find(key_at(L, index));
        if (found == NO_NODE) raise(L, "invalid key for `next'");
        position = found + 1;
    }
    for (; position < record.size(); position++) {
        if (!record.push_key(position)) continue;
        lua_pushvalue(L, -1);
        if (lua_rawget(L, table) != LUA_TNIL) {
            lua_copy(L, -2, index);
            lua_copy(L, -1, index + 1);
            lua_settop(L, index + 1);
            return true;
        }
        lua_pop(L, 2);
    }
    lua_settop(L, index - 1);
    return false;
}

void move_layout(lua_State* L, int from, int to) {
    from = lua_absindex(L, from);
    to = lua_absindex(L, to);
    lua_rawgetp(L, from, &layout_key);
    lua_rawsetp(L, to, &layout_key);
    lua_pushnil(L);
    lua_rawsetp(L, from, &layout_key);
}

} // namespace dialect
