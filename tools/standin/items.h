// The few kinds of item that exist, and stacks of them.
#pragma once

#include "standin/protocol.h"

#include <optional>
#include <string>
#include <vector>

/// Places of the equipment, counted from its first slot.
enum Worn { weapon = 0, ring = 3, light = 6, body = 7, cloak = 8, worn_count = 14 };

struct ItemKind {
    std::string_view name; // '~' stands where the plural gets its 's'
    int tval;
    int sval;
    char symbol;
    Colour colour;
    int weight; // in tenths of a pound
    int price;
    std::string_view description;
    std::optional<Worn> worn_at;
    int armour = 0;
    int speed = 0;
    int fire_resistance = 0;
};

struct Item {
    const ItemKind* kind = nullptr;
    int count = 0;
    std::string inscription;

    explicit operator bool() const { return kind; }
    std::string name() const;
    /// Takes up to `amount` off this stack, which becomes empty when all of it is taken.
    Item split(int amount);
};

/// A pack, or the stock of a store or a home.
struct Pile {
    size_t capacity;
    std::vector<Item> items;

    bool has_room_for(const Item& item) const;
    /// Gives the index of the stack that holds the item afterwards.
    int add(const Item& item);
    void remove_empty_stacks();
};

extern const ItemKind ration, healing_potion, homecoming_scroll, spark_wand, short_sword, leather_jerkin, lantern,
    travelling_cloak, swiftness_ring, first_spellbook, second_spellbook, prayer_book, trap_kit;
