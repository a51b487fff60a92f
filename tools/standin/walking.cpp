/*
 * Draws the town and moves the hero through it. walk and run look at the terrain ahead, and
 * move_to makes each step, sending two cells or, when the view flips to the other half, the whole
 * screen. Drawing goes through glyph_at, which lays items over terrain but leaves out the hero,
 * who is added separately. Bumping into the well starts an exchange that continues in throw_coin
 * and make_wish as the answers arrive.
 */
#include "standin/walking.h"

#include "standin/shops.h"
#include "standin/status.h"

#include <algorithm>
#include <utility>

namespace {

using Row = std::vector<Glyph>;

constexpr Glyph player_glyph{'@', white};
constexpr Glyph untouched{'\0', dark};
constexpr int well_question = 1;

// Gives the first item lying there, or null. The pointer leads into game.litter and is good only
// until that list changes.
const Item* item_at(const Game& game, Place place) {
    auto found = std::ranges::find(game.litter, place, &Litter::place);
    return found == game.litter.end() ? nullptr : &found->item;
}

Glyph glyph_at(const Game& game, Place place) {
    if (const Item* item = item_at(game, place)) return {item->kind->symbol, item->kind->colour};
    return terrain_at(place).glyph;
}

bool rains_at(Place place) { return terrain_at(place).feature == Feature::rainy_ground; }

/// The small view shows the northern or the southern half of the town.
int view_top(const Game& game) { return game.hero.place.y / game.view_rows * game.view_rows; }

// Sends a row with repeated glyphs packed together. Three equal cells go out as symbol, 255,
// colour, 3, while a single cell is just symbol and colour. Since 255 sits where a colour would,
// no colour may have that value, and a run must fit its length into one byte.
void send_row(Link& link, Code code, int y, const Row& row) {
    constexpr int run_follows = 255;

    link.send(code, "h", y);
    for (auto cell = row.begin(); cell != row.end();) {
        auto end = std::find_if(cell, row.end(), [&](Glyph next) { return next != *cell; });
        if (end - cell == 1)
            link.write("bb", cell->symbol, cell->colour);
        else
            link.write("bbbb", cell->symbol, run_follows, cell->colour, end - cell);
        cell = end;
    }
}

void send_cell(Game& game, Place place) {
    constexpr int is_player = 0x80;

    bool occupied = place == game.hero.place;
    Glyph glyph = occupied ? player_glyph : glyph_at(game, place);
    // The place must lie in the current view. With 22 view rows, town row 30 has a view top of 30
    // / 22 * 22 = 22 and lands on screen row 30 - 22 + 1 = 9.
    game.link.send(PKT_CHAR, "bbbb", place.x + sidebar_columns, place.y - view_top(game) + 1, glyph.colour,
                   glyph.symbol | (occupied ? is_player : 0));
}

void send_weather(Game& game) {
    constexpr int stop = -1, rain = 1, opening_burst = 600, restart = 10000;
    constexpr int wind = 0, steps_per_pass = 1, drops_per_pass = 8, steps_per_row = 5, no_clouds = -1;

    // The view top is part of the packet, so the weather must be sent again when the view flips,
    // as send_view does.
    game.link.send(PKT_WEATHER, "dddddddd", rains_at(game.hero.place) ? restart + opening_burst + rain : stop, wind,
                   steps_per_pass, drops_per_pass, steps_per_row, 0, view_top(game), no_clouds);
}

/// Where two rows of the town share one of the level map, doors and buildings win over the ground.
Glyph summary_of(const Game& game, Place top, int rows) {
    Place chosen = top;
    // The comparison is strict, so the upper row wins a tie. An item shows on the map only if it
    // lies on the chosen cell.
    for (Place place = top; place.y < top.y + rows; place.y++)
        if (terrain_at(place).feature > terrain_at(chosen).feature) chosen = place;
    return glyph_at(game, chosen);
}

} // namespace

void send_view(Game& game) {
    for (int y = 0; y < game.view_rows; y++) {
        Row row(screen_columns, untouched);
        for (int x = 0; x < town_width; x++) row[sidebar_columns + x] = glyph_at(game, {x, view_top(game) + y});
        send_row(game.link, PKT_LINE_INFO, y + 1, row);
    }
    // Comes after the rows, which show what lies beneath the hero.
    send_cell(game, game.hero.place);
    send_weather(game);
}

void send_level_map(Game& game, const Fields&) {
    constexpr int margin = (screen_columns - town_width) / 2;
    // Town rows per map row: 2 for a view of 22 rows, 1 for a view of 44.
    const int scale = town_height / game.view_rows;

    // The first and last rows stay blank and frame the map, hence the shift by one: at scale 2,
    // map row 10 covers town rows 18 and 19.
    for (int y = 0; y <= game.view_rows + 1; y++) {
        Row row(screen_columns, {' ', dark});
        if (y >= 1 && y <= game.view_rows)
            for (int x = 0; x < town_width; x++) row[margin + x] = summary_of(game, {x, (y - 1) * scale}, scale);
        send_row(game.link, PKT_MINI_MAP, y, row);
    }
    Place here = game.hero.place;
    Glyph beneath = glyph_at(game, here);
    game.link.send(PKT_MINI_MAP_POS, "hhbb", margin + here.x, here.y / scale + 1, beneath.colour, beneath.symbol);
}

void move_to(Game& game, Place place) {
    // Must be read before the hero moves, because view_top follows the hero's place.
    int old_top = view_top(game);
    Place old_place = std::exchange(game.hero.place, place);

    if (view_top(game) != old_top) {
        send_view(game);
    } else {
        // The hero has already moved, so the old cell is drawn with what lay beneath.
        send_cell(game, old_place);
        send_cell(game, place);
        if (rains_at(place) != rains_at(old_place)) send_weather(game);
    }
    if (rains_at(place) && !rains_at(old_place)) game.say("It always rains by the pond.");
    if (const Item* item = item_at(game, place)) game.say("You see " + item->name() + ".");
}

void walk(Game& game, const Fields& direction) {
    Place next = neighbour(game.hero.place, direction[0]);
    switch (const Terrain& terrain = terrain_at(next); terrain.feature) {
    case Feature::ground:
    case Feature::rainy_ground: return move_to(game, next);
    case Feature::obstacle: return game.say(terrain.refusal);
    // Buildings are entered by bumping into them; the hero stays outside the door.
    case Feature::store: return enter_shop(game, game.store);
    case Feature::home: return enter_shop(game, game.hero.home);
    case Feature::well: return game.link.send(PKT_REQUEST_CFR, "dsb", well_question, "Throw a coin in?", false);
    }
}

void run(Game& game, const Fields& direction) {
    auto ahead = [&] { return neighbour(game.hero.place, direction[0]); };
    // A direction that leads nowhere counts as blocked; otherwise the loop below would step on the
    // spot without end.
    auto is_clear = [&] { return ahead() != game.hero.place && terrain_at(ahead()).walkable(); };

    // Blocked from the start, a run acts as a single step, so it can still open a shop or meet a
    // refusal.
    if (!is_clear()) return walk(game, direction);

    // A run stops at an item, and where the weather changes.
    const bool rained = rains_at(game.hero.place);
    // The first step is taken before the stopping rules apply, so a run can start from an item or
    // cross into the rain, where it then stops.
    do move_to(game, ahead());
    while (is_clear() && !item_at(game, game.hero.place) && rains_at(game.hero.place) == rained);
}

void throw_coin(Game& game, const Fields& answer) {
    if (!answer[1]) return;
    if (game.hero.gold == 0) return game.say("Your purse is empty.");
    // The coin is spent before the wish is asked for, and giving no wish does not bring it back.
    game.hero.gold--;
    send_status(game);
    game.link.send(PKT_REQUEST_STR, "dss", well_question, "What do you wish for? ", "");
}

void make_wish(Game& game, const Fields& answer) {
    const std::string& wish = answer.texts[0];
    // A lone escape character counts as no wish, just like an empty answer.
    game.say(wish.empty() || wish == "\033" ? "The coin sinks in silence." : "The well echoes: \377B" + wish);
}
