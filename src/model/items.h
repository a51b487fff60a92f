// The player's pack and equipment, as the server describes them.
#pragma once

#include "model/fields.h"
#include "model/world.h"

#include <array>
#include <cstdint>
#include <string>

#define OBJECT_FIELDS(GROUP)                                                                                           \
    GROUP(uint8_t, tval, sval, number, attr, discount, iy, ix, dd, ds)                                                 \
    GROUP(uint8_t, xtra1, xtra2, xtra3, xtra4, xtra5, xtra6, xtra7, xtra8, xtra9)                                      \
    GROUP(int8_t, uses_dir)                                                                                            \
    GROUP(int16_t, weight, level, k_idx, to_h, to_d, to_a, ac)                                                         \
    GROUP(uint16_t, name1, name2, ident, note)                                                                         \
    GROUP(int32_t, pval, bpval, owner, name3, timeout)                                                                 \
    GROUP(worldpos, wpos)

/// One stack of items: `tval` is its class (0 in an empty slot) and `sval` its kind within the class.
struct object_type {
    SCRIPT_VISIBLE(OBJECT_FIELDS)
};

inline constexpr std::array OBJECT_EXTRAS{&object_type::xtra1, &object_type::xtra2, &object_type::xtra3,
                                          &object_type::xtra4, &object_type::xtra5, &object_type::xtra6,
                                          &object_type::xtra7, &object_type::xtra8, &object_type::xtra9};

/// Item classes. Of those that the client only ever treats as a range, the ends are named.
enum : uint8_t {
    TV_SNACK = 3,
    TV_SPIKE = 5,
    TV_MAGE_STAFF = 6,
    TV_PARCHMENT = 8,
    TV_SUPPLY = 11,
    TV_TOOL = 12,
    TV_INSTRUMENT = 14,
    TV_BOOMERANG = 15,
    TV_SHOT = 16,
    TV_ARROW = 17,
    TV_BOLT = 18,
    TV_SHOOTER = 19,
    TV_FIRST_MELEE_WEAPON = 21,
    TV_LAST_MELEE_WEAPON = 24,
    TV_FIRST_ARMOUR = 30,
    TV_SHIELD = 34,
    TV_LAST_ARMOUR = 38,
    TV_LITE = 39,
    TV_AMULET = 40,
    TV_RING = 45,
    TV_TRAP_KIT = 46,
    TV_STAFF = 55,
    TV_WAND = 65,
    TV_ROD = 66,
    TV_SCROLL = 70,
    TV_POTION = 71,
    TV_RARE_POTION = 72,
    TV_FLASK = 77,
    TV_FOOD = 80,
    TV_FIRST_REALM_BOOK = 89,
    TV_LAST_REALM_BOOK = 95,
    TV_GOLD = 100,
    TV_RUNE = 107,
    TV_SCHOOL_BOOK = 111,
};

constexpr int SV_CUSTOM_TOME = 255;

constexpr bool is_armour(int tval) { return tval >= TV_FIRST_ARMOUR && tval <= TV_LAST_ARMOUR; }
constexpr bool is_melee_weapon(int tval) { return tval >= TV_FIRST_MELEE_WEAPON && tval <= TV_LAST_MELEE_WEAPON; }
constexpr bool is_ammunition(int tval) { return tval >= TV_SHOT && tval <= TV_BOLT; }
constexpr bool is_realm_book(int tval) { return tval >= TV_FIRST_REALM_BOOK && tval <= TV_LAST_REALM_BOOK; }

/// The classes that the option whole_ammo_stack is about.
constexpr bool comes_in_bulk(int tval) {
    return is_ammunition(tval) || tval == TV_SNACK || tval == TV_SPIKE || tval == TV_SUPPLY;
}

/// Slots: the pack lies below INVEN_PACK, which is its overflow slot; the equipment follows.
enum {
    INVEN_PACK = 23,
    INVEN_WIELD,
    INVEN_ARM,
    INVEN_BOW,
    INVEN_LEFT,
    INVEN_RIGHT,
    INVEN_NECK,
    INVEN_LITE,
    INVEN_BODY,
    INVEN_OUTER,
    INVEN_HEAD,
    INVEN_HANDS,
    INVEN_FEET,
    INVEN_AMMO,
    INVEN_TOOL,
    INVEN_TOTAL,
};

constexpr size_t MAX_ITEM_NAME = 159;

inline std::array<object_type, INVEN_TOTAL> inventory;
inline std::array<std::string, INVEN_TOTAL> inventory_name;

/// Where the server marked an inscription in each name (0 for none), and its length. Either may overrun the name.
inline std::array<int, INVEN_TOTAL> inventory_inscription;
inline std::array<int, INVEN_TOTAL> inventory_inscription_len;

/// The pack and the equipment are each lettered from 'a'.
constexpr char index_to_label(int slot) {
    return static_cast<char>('a' + (slot < INVEN_WIELD ? slot : slot - INVEN_WIELD));
}
