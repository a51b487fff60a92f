/*
 * Turns the hero's state into the packets behind the sidebar and the character sheet.
 * send_identity covers birth, history and fixed abilities, while send_status sends the full set of
 * changing numbers each time, so callers change the hero first and then call it. Bonuses from
 * equipment are not stored anywhere here but summed from the worn items on each call.
 */
#include "standin/status.h"

namespace {

// Takes the bonus as a pointer to member, so one loop serves both armour and speed. Empty slots
// are skipped before their kind is read.
int worn_total(const Character& hero, int ItemKind::*bonus) {
    int total = 0;
    for (const Item& item : hero.equipment)
        if (item) total += item.kind->*bonus;
    return total;
}

void send_stats(Game& game) {
    const Birth& birth = game.hero.birth;
    for (size_t i = 0; i < birth.base_stats.size(); i++) {
        int value = birth.base_stats[i] + races[birth.race].adjustment[i] + classes[birth.profession].adjustment[i];
        // Each point above 18 counts as ten on the wire. A base of 17 with +1 for race and +2 for
        // class makes 20, sent as 18 + 2 * 10 = 38, while 18 itself stays 18.
        int on_wire = value > 18 ? 18 + (value - 18) * 10 : value;
        game.link.send(PKT_STAT, "bhhhh", i, on_wire, on_wire, value - 3, birth.base_stats[i]);
    }
}

/// One column of the sheet's grid: nineteen bonuses, thirteen bytes of flags, and the symbol beneath it.
void send_bonus_column(Link& link, int column, const ItemKind& kind) {
    constexpr int speed = 0, light_radius = 4, first_flags = 19, resists_fire = 0x02;

    // Starts at zero, so a bonus that is not set below is sent as none. The size is fixed by the
    // grid: 19 bonuses and 13 flag bytes make 32.
    std::array<int, 32> cells{};
    cells[speed] = kind.speed;
    cells[light_radius] = kind.worn_at == light ? 2 : 0;
    cells[first_flags] = kind.fire_resistance ? resists_fire : 0;

    link.send(PKT_BONI_COL, "b", column);
    // These writes continue the packet begun above, so nothing else may be sent on the link until
    // the symbol has gone out.
    for (int cell : cells) link.write("b", cell);
    link.write("bb", kind.colour, kind.symbol);
}

void send_bonus_columns(Game& game) {
    for (int slot = 0; slot < worn_count; slot++) {
        const Item& item = game.hero.equipment[slot];
        // An empty slot still gets its column, filled from a blank kind, so that the bonuses of an
        // item taken off do not linger on the sheet.
        send_bonus_column(game.link, slot, item ? *item.kind : ItemKind{});
    }
    // The last column, numbered one past the worn slots, belongs to the hero and carries no
    // bonuses.
    send_bonus_column(game.link, worn_count, {.symbol = '@', .colour = white});
}

} // namespace

void send_identity(Game& game) {
    constexpr int male = 0x01;
    constexpr int height = 68, weight = 150, age = 24, social_class = 40;
    constexpr std::string_view history[] = {
        "You are the youngest child of a miller in Millbrook.",
        "You have often wondered what lies beyond the town wall,",
        "but nobody has ever found a gate in it.",
        "You have grey eyes and flour in your hair.",
    };

    const Birth& birth = game.hero.birth;
    // One field holds both sex and mode: the lowest bit is sent as the sex and the remaining bits
    // as the mode, so 5 goes out as 1 and 4.
    game.link.send(PKT_CHAR_INFO, "hhhhhs", birth.race, birth.profession, birth.trait, birth.sex_and_mode & male,
                   birth.sex_and_mode & ~male, game.hero.name);
    game.link.send(PKT_VARIOUS, "hhhhs", height, weight, age, social_class, "Player");
    for (size_t line = 0; line < std::size(history); line++) game.link.send(PKT_HISTORY, "hs", line, history[line]);

    // Plausible abilities and combat bonuses; nothing depends on them.
    game.link.send(PKT_SKILLS, "hhhhhhhhhhhh", 84, 62, 45, 4, 24, 28, 38, 41, 2, 1, 1, 0);
    game.link.send(PKT_PLUSSES, "hhhhhh", 3, 2, 1, 0, 4, 3);
}

void send_status(Game& game) {
    constexpr int experience = 1040, next_level_at = 1400, this_level_at = 850;

    Link& link = game.link;
    const Character& hero = game.hero;

    link.send(PKT_TITLE, "s", "Wayfarer");
    link.send(PKT_EXPERIENCE, "hhhdddd", hero.level, hero.level, hero.level, experience, experience, next_level_at,
              this_level_at);
    link.send(PKT_GOLD, "dd", hero.gold, 0);
    send_stats(game);
    link.send(PKT_SANITY, "bs", light_green, "    Sound");
    link.send(PKT_AC, "hh", worn_total(hero, &ItemKind::armour), 2);
    link.send(PKT_HP, "hh", hero.max_hp, hero.hp);
    link.send(PKT_SP, "hh", hero.max_mana, hero.mana);
    link.send(PKT_STAMINA, "hh", 10, 10);

    link.send(PKT_FOOD, "h", hero.food);
    link.send(PKT_STATE, "hhh", false, game.searching, false);
    // Speed is the plain sum of the worn bonuses, so it is 0 when nothing worn affects it.
    link.send(PKT_SPEED, "h", worn_total(hero, &ItemKind::speed));
    // Two with something in the weapon slot, one with bare hands.
    link.send(PKT_BPR, "bb", hero.equipment[weapon] ? 2 : 1, light_green);
    link.send(PKT_DEPTH, "hhhbbbs", 32, 32, 0, true, white, light_green, "Millbrook");
    send_bonus_columns(game);
}

void send_party(Game& game) {
    const Character& hero = game.hero;
    // The packet has three strings either way, so having no party is told by sending all of them
    // empty.
    if (hero.party.empty())
        game.link.send(PKT_PARTY, "sss", "", "", "");
    else
        game.link.send(PKT_PARTY, "sss", "Party: '" + hero.party + "'", "1 member", "owner: " + hero.name);
}
