// One visit of one character: all that the command handlers work on.
#pragma once

#include "standin/character.h"
#include "standin/link.h"

#include <functional>

using Lines = std::vector<std::string>;

struct Listing {
    std::string title;
    Lines lines;
};

struct Litter {
    Place place;
    Item item;
};

struct Game {
    Link& link;
    Character& hero;

    int view_rows = small_view_rows;
    bool searching = false;
    bool dead = false;
    std::vector<Litter> litter{{{35, 12}, {&swiftness_ring, 1}}, {{25, 12}, {&healing_potion, 1}}};

    Pile store{24,
               {{&ration, 30},
                {&healing_potion, 12},
                {&homecoming_scroll, 8},
                {&second_spellbook, 2},
                {&first_spellbook, 1},
                {&spark_wand, 1},
                {&short_sword, 2},
                {&leather_jerkin, 1},
                {&travelling_cloak, 3},
                {&lantern, 2},
                {&swiftness_ring, 1}}};
    Pile* visited_stock = nullptr;      // the store's or the home's while the player is inside
    std::function<void()> offered_sale; // carried out when the player accepts the price

    Listing requested_listing; // the one that the client was last told to open
    int script_steps_acknowledged = 0;

    void say(std::string_view message) { link.send(PKT_MESSAGE, "S", message); }
};
