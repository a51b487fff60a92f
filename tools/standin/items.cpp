/*
 * Holds the table of item kinds and the arithmetic of stacks. An Item points to its kind and
 * carries a count; without a kind it is empty. Item::split takes from a stack, while Pile::add
 * joins an item to a stack or appends it. A stack that has been emptied stays in its pile until
 * remove_empty_stacks, so the other indices hold until then.
 */
#include "standin/items.h"

#include <algorithm>

// clang-format off
const ItemKind
    ration{"Ration~ of Food", 80, 35, ',', light_umber, 10, 3, "Bread, cheese and an onion."},
    healing_potion{"Potion~ of Healing", 71, 37, '!', light_red, 4, 40, "It closes every wound."},
    homecoming_scroll{"Scroll~ of Homecoming", 70, 11, '?', white, 5, 25, "It takes you back to the market square."},
    spark_wand{"Wand~ of Sparks", 65, 15, '-', yellow, 10, 120, "It is pretty, and quite harmless."},
    short_sword{"Short Sword~ (1d7)", 23, 10, '|', light_white, 80, 90, "It has a keen edge.", weapon},
    leather_jerkin{"Leather Jerkin~ [6]", 36, 4, '(', light_umber, 80, 30, "It shrugs off embers.", body, 6, 0, 1},
    lantern{"Brass Lantern~", 39, 1, '~', yellow, 50, 35, "It never runs dry.", light},
    travelling_cloak{"Travelling Cloak~ [2]", 35, 1, '(', green, 10, 12, "It keeps off the rain.", cloak, 2},
    swiftness_ring{"Ring~ of Swiftness (+2)", 45, 31, '=', light_blue, 2, 400, "It quickens the step.", ring, 0, 2},
    first_spellbook{"Primer~ of Magic", 111, 0, '?', light_blue, 30, 50, "A first book of spells."},
    second_spellbook{"Grimoire~ of Magic", 111, 1, '?', violet, 30, 150, "A second book of spells."},
    prayer_book{"Book~ of Common Prayers", 91, 0, '?', light_green, 30, 25, "Its corners are well thumbed."},
    trap_kit{"Fumes Trap Kit~", 46, 4, '`', slate, 30, 20, "It is loaded with potions."};
// clang-format on

namespace {

constexpr int largest_stack = 99;

// Finds the first stack that can take the whole item, as none is topped up in part. With 95
// rations in the pile, 4 more join them, but 5 more would make 100 and need a new stack.
// Inscriptions are not compared.
auto stack_for(auto& items, const Item& item) {
    return std::ranges::find_if(
        items, [&](const Item& stack) { return stack.kind == item.kind && stack.count + item.count <= largest_stack; });
}

} // namespace

std::string Item::name() const {
    if (!kind) return "(nothing)";
    std::string name(kind->name);
    // Needs a '~' in the kind's name, or replace would throw. Three potions become "3 Potions of
    // Healing".
    name.replace(name.find('~'), 1, count == 1 ? "" : "s");
    name = (count == 1 ? "a" : std::to_string(count)) + " " + name;
    return inscription.empty() ? name : name + " {" + inscription + "}";
}

Item Item::split(int amount) {
    // The stack must not be empty, because std::clamp needs an upper bound of at least 1. Of a
    // stack of 3, asking for 5 takes 3 and asking for 0 takes 1.
    Item taken{kind, std::clamp(amount, 1, count), inscription};
    count -= taken.count;
    if (count == 0) *this = {};
    return taken;
}

bool Pile::has_room_for(const Item& item) const {
    return items.size() < capacity || stack_for(items, item) != items.end();
}

// Does not look at the capacity; has_room_for answers that beforehand.
int Pile::add(const Item& item) {
    auto stack = stack_for(items, item);
    if (stack == items.end())
        stack = items.insert(stack, item);
    else
        stack->count += item.count;
    return stack - items.begin();
}

void Pile::remove_empty_stacks() {
    std::erase_if(items, [](const Item& item) { return !item; });
}
