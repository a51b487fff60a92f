#include "standin/commands.h"

#include "standin/belongings.h"
#include "standin/listings.h"
#include "standin/script_push.h"
#include "standin/shops.h"
#include "standin/skills.h"
#include "standin/status.h"
#include "standin/walking.h"

#include <algorithm>
#include <cstdio>

namespace {

void ignore(Game&, const Fields&) {}

void redraw(Game& game, const Fields&) {
    send_identity(game);
    send_status(game);
    send_belongings(game);
    send_view(game);
}

void resize(Game& game, const Fields& fields) {
    game.view_rows = fields[1] > small_view_rows ? big_view_rows : small_view_rows;
    redraw(game, fields);
}

void answer_ping(Game& game, const Fields& ping) {
    bool is_answer = ping[0];
    if (!is_answer) game.link.send(PKT_PING, "bdddS", 1, ping[1], ping[2], ping[3], ping.texts[0]);
}

void echo_chat(Game& game, const Fields& fields) {
    // The client doubles a colon that is not meant to name a recipient.
    std::string text = fields.texts[0];
    for (size_t at = 0; (at = text.find("::", at)) != text.npos; at++) text.erase(at, 1);
    game.say("\375\376\377B[" + game.hero.name + "] \377w" + text);
}

void change_party(Game& game, const Fields& fields) {
    constexpr int create = 1, leave = 4, create_iron_team = 7;

    std::string& party = game.hero.party;
    if (fields[0] == create || fields[0] == create_iron_team)
        party = fields.texts[0];
    else if (fields[0] == leave)
        party.clear();
    else
        return decline(game, "this party command");
    game.say(party.empty() ? "You are on your own." : "You now lead the party " + party + ".");
    send_party(game);
}

void send_account_info(Game& game, const Fields&) { game.link.send(PKT_ACCOUNT_INFO, "h", 0); }

void rest(Game& game, const Fields&) {
    game.hero.hp = game.hero.max_hp;
    game.hero.mana = game.hero.max_mana;
    game.say("You rest until you feel refreshed.");
    send_status(game);
}

void toggle_search(Game& game, const Fields&) {
    game.searching = !game.searching;
    send_status(game);
}

void die(Game& game, const Fields&) {
    game.dead = true;
    game.link.send(PKT_QUIT, "s", "Committed suicide");
}

constexpr Command commands[] = {
    // Six choices and six stats, the options, the size of the view, and 2559 pairs of colour and symbol.
    {PKT_PLAY, "play", "12h128bdd5118b"},
    {PKT_VERIFY, "verify", "sss"},
    {PKT_LOGIN, "login", "s"},

    {PKT_KEEPALIVE, "keepalive", "", ignore},
    {PKT_OPTIONS, "options", "128b", ignore},
    {PKT_CLEAR_BUFFER, "clear buffer", "", ignore},
    {PKT_CLEAR_ACTIONS, "clear actions", "", ignore},
    {PKT_INVENTORY_REVISION, "inventory revision", "d", ignore},
    {PKT_PING, "ping", "bdddS", answer_ping},
    {PKT_FILE, "file", "bh", continue_script_push},
    {PKT_REDRAW, "redraw", "b", redraw},
    {PKT_SCREEN_DIMENSIONS, "screen size", "dd", resize},

    {PKT_WALK, "walk", "b", walk},
    {PKT_RUN, "run", "b", run},
    {PKT_MAP, "map", "b", send_level_map},
    {PKT_REQUEST_CFR, "yes or no", "dd", throw_coin},
    {PKT_REQUEST_STR, "text", "ds", make_wish},
    {PKT_REST, "rest", "", rest},
    {PKT_TOGGLE_SEARCH, "toggle search", "", toggle_search},
    {PKT_SUICIDE, "suicide", "bb", die},

    {PKT_STAY, "stay", "", pick_up},
    {PKT_DROP, "drop", "hh", drop},
    {PKT_DESTROY, "destroy", "hh", destroy},
    {PKT_WIELD, "wield", "h", wield},
    {PKT_WIELD2, "wield second", "h", wield},
    {PKT_TAKE_OFF, "take off", "h", take_off},
    {PKT_TAKE_OFF_AMT, "take off some", "hh", take_off},
    {PKT_EAT, "eat", "h", use},
    {PKT_QUAFF, "quaff", "h", use},
    {PKT_READ, "read", "h", use},
    {PKT_AIM, "aim", "hb", use},
    {PKT_OBSERVE, "examine", "h", examine},
    {PKT_INSCRIBE, "inscribe", "hs", inscribe},
    {PKT_UNINSCRIBE, "uninscribe", "h", inscribe},

    {PKT_PURCHASE, "purchase", "hh", buy},
    {PKT_SELL, "sell", "hh", sell},
    {PKT_STORE_CONFIRM, "accept price", "", accept_price},
    {PKT_STORE_EXAMINE, "examine stock", "h", examine_stock},
    {PKT_STORE_LEAVE, "leave store", "", leave_shop},

    {PKT_SKILL_MOD, "advance skill", "d", advance_skill},
    {PKT_SKILL_DEV, "fold skill", "db", fold_skill},
    {PKT_ACTIVATE_SKILL, "use skill", "bhhbhh", use_skill},

    {PKT_MESSAGE, "chat", "S", echo_chat},
    {PKT_PARTY, "party", "hs", change_party},
    {PKT_SPECIAL_LINE, "listing", "bd", send_listing},
    {PKT_ACCOUNT_INFO, "account", "", send_account_info},

    {PKT_ACTIVATE, "activate", "h"},
    {PKT_ACTIVATE_DIR, "activate", "hb"},
    {PKT_ADMIN_HOUSE, "house", "hs"},
    {PKT_AUTOINSCRIBE, "auto-inscribe", "h"},
    {PKT_BASH, "bash", "b"},
    {PKT_BBS, "bulletin board", ""},
    {PKT_CHANGE_PASSWORD, "change password", "ss"},
    {PKT_CLOAK, "cloak", ""},
    {PKT_CLOSE, "close", "b"},
    {PKT_DIRECTION, "direction", "b"},
    {PKT_DISARM, "disarm", "b"},
    {PKT_DROP_GOLD, "drop gold", "d"},
    {PKT_FILL, "refill", "h"},
    {PKT_FIRE, "fire", "b"},
    {PKT_FORCE_STACK, "force stack", "h"},
    {PKT_GHOST, "ghost power", "h"},
    {PKT_GO_DOWN, "go down", ""},
    {PKT_GO_UP, "go up", ""},
    {PKT_GUILD, "guild", "hs"},
    {PKT_GUILD_CONFIG, "guild options", "dds"},
    {PKT_ITEM, "item", "h"},
    {PKT_KING, "king", "b"},
    {PKT_LOCATE, "locate", "b"},
    {PKT_LOOK, "look", "h"},
    {PKT_MASTER, "dungeon master", "hs"},
    {PKT_OPEN, "open", "b"},
    {PKT_PRAY, "pray", "hh"},
    {PKT_RAW_KEY, "unbound key", "b"},
    {PKT_REQUEST_KEY, "key", "db"},
    {PKT_REQUEST_NUM, "number", "dd"},
    {PKT_SEARCH, "search", ""},
    {PKT_SIP, "sip", ""},
    {PKT_SPELL, "spell", "hh"},
    {PKT_SPIKE, "spike", "b"},
    {PKT_STEAL, "steal", "b"},
    {PKT_STORE_COMMAND, "store action", "hhhhd"},
    {PKT_TARGET, "target", "h"},
    {PKT_TARGET_FRIENDLY, "target a friend", "h"},
    {PKT_TELEKINESIS, "telekinesis", ""},
    {PKT_THROW, "throw", "bh"},
    {PKT_TUNNEL, "tunnel", "b"},
    {PKT_USE, "use staff", "h"},
    {PKT_ZAP, "zap", "h"},
    {PKT_ZAP_DIR, "zap", "hb"},
};

void welcome(Game& game) {
    constexpr int town_music = 0, no_alternative = -1;

    send_identity(game);
    send_skills(game);
    send_party(game);
    game.link.send(PKT_MUSIC, "bb", town_music, no_alternative);
    game.say("Welcome to Millbrook, " + game.hero.name + ". Press \377y?\377w for things to try.");
    begin_script_push(game);
}

} // namespace

const Command& read_command(Link& link) {
    int code = link.read_byte();
    auto command = std::ranges::find(commands, code, &Command::code);
    if (command != std::end(commands)) return *command;

    if (code != PKT_QUIT) std::fprintf(stderr, "standin: the client sent the unknown packet code %d\n", code);
    throw Hangup{};
}

/// The client begins by telling the size of its view, which is answered with the map and the sidebar.
void play(Game& game) {
    welcome(game);
    for (;;) {
        const Command& command = read_command(game.link);
        Fields fields = game.link.read(command.layout);
        if (game.dead) continue;
        if (command.act)
            command.act(game, fields);
        else
            decline(game, "'" + std::string(command.name) + "'");
    }
}

void decline(Game& game, std::string_view what) {
    game.say("\377sThe stand-in server does not act on " + std::string(what) + ".");
}
