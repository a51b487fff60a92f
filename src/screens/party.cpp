/*
 * Shows the party and guild commands and sends the chosen one to the server. Each round of
 * cmd_party redraws the menu with the current status, waits for a key and hands it to obey, until
 * a leave key comes. Most commands ask for one name and send it with a command number; nothing is
 * changed here, so the result shows only when the model behind the status changes.
 */
#include "screens/party.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/labels.h"
#include "console/menu_screen.h"
#include "console/print.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "core/features.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "dialogs/text_fields.h"
#include "model/party.h"
#include "net/senders.h"
#include "screens/guild.h"
#include "term/saved_screens.h"
#include "term/term.h"
#include "view/party_status.h"

#include <cstdint>
#include <string_view>

namespace {

// The values are passed to the senders as numbers, so the order matters: a name inserted in the
// middle would shift those after it.
enum {
    PARTY_CMD_CREATE = 1,
    PARTY_CMD_ADD,
    PARTY_CMD_DELETE,
    PARTY_CMD_LEAVE,
    PARTY_CMD_DECLARE_WAR,
    PARTY_CMD_MAKE_PEACE,
    PARTY_CMD_CREATE_IRON_TEAM,
};

enum { GUILD_CMD_CREATE = 1, GUILD_CMD_ADD, GUILD_CMD_REMOVE, GUILD_CMD_LEAVE };

constexpr std::string_view PARTY_NAME = "Enter party name: ";
constexpr std::string_view GUILD_NAME = "Enter guild name: ";
constexpr std::string_view PLAYER_NAME = "Enter player name: ";

struct Entry {
    int row;
    char key;
    char key_colour;
    std::string_view label;
};

/// The two entries for adding a member belong to the status, since they change with it.
constexpr Entry ENTRIES[]{
    {2, '1', 'G', "Create or rename a party"},
    {3, '2', 'G', "Create or rename an 'Iron Team' party"},
    {5, '4', 'G', "Delete a player from party"},
    {6, '5', 'G', "Leave your current party"},
    {8, 'a', 'U', "Create a new guild"},
    {10, 'C', 'U', "Remove player from guild"},
    {11, 'D', 'U', "Leave guild"},
    {12, 'e', 'U', "Set/view guild options"},
    {14, 'A', 'R', "Declare war on player/party (not recommended!)"},
    {15, 'P', 'g', "Make peace with player"},
};

// Asked both when drawing and when obeying, so that an entry that is not shown cannot be picked by
// its key either.
bool is_offered(int key) { return key != 'e' || server_has(feature::guild_options); }

void draw_menu() {
    Term_clear();
    c_put_str(TERM_L_GREEN, "============== Party/Guild commands ==============", 0, 0);
    for (const auto& [row, key, key_colour, label] : ENTRIES) {
        if (is_offered(key)) put_str(menu_entry(key, key_colour, label), row, 5);
    }
    display_party_status();
}

// Send_party and Send_guild have the same signature, so one helper serves both. Nothing is sent
// when the player gives no name.
void send_with_name(int (*send)(int, std::string_view), int command, std::string_view prompt,
                    uint8_t prompt_attr = TERM_YELLOW) {
    if (const auto name = ask_on_row(19, prompt, MAX_SHORT_TEXT, "", prompt_attr)) send(command, *name);
}

void leave_guild() {
    if (get_check2("Leave the guild?", false)) Send_guild(GUILD_CMD_LEAVE, "");
}

void obey(int key) {
    if (!is_offered(key)) return bell();

    // Case matters here: 'a' creates a guild, while 'A' declares war. A key in ENTRIES needs its
    // case in this switch, and the reverse holds too, except for '3' and 'b', which the status
    // draws.
    switch (key) {
    case '1': return send_with_name(Send_party, PARTY_CMD_CREATE, PARTY_NAME);
    case '2': return send_with_name(Send_party, PARTY_CMD_CREATE_IRON_TEAM, PARTY_NAME);
    // One command serves two purposes: without a party it carries the name of a party, and within
    // one the name of a player. The guild's 'b' works the same way.
    case '3': return send_with_name(Send_party, PARTY_CMD_ADD, party_info.name.empty() ? PARTY_NAME : PLAYER_NAME);
    case '4': return send_with_name(Send_party, PARTY_CMD_DELETE, PLAYER_NAME);
    // The sender gives an int, which a void function cannot return, hence the separate return.
    case '5': Send_party(PARTY_CMD_LEAVE, ""); return;
    case 'A': return send_with_name(Send_party, PARTY_CMD_DECLARE_WAR, "Enter player/party to attack: ", TERM_L_RED);
    case 'P': return send_with_name(Send_party, PARTY_CMD_MAKE_PEACE, "Make peace with: ");
    case 'a': return send_with_name(Send_guild, GUILD_CMD_CREATE, GUILD_NAME);
    case 'b': return send_with_name(Send_guild, GUILD_CMD_ADD, guild_info.name.empty() ? GUILD_NAME : PLAYER_NAME);
    case 'C': return send_with_name(Send_guild, GUILD_CMD_REMOVE, PLAYER_NAME);
    case 'D': return leave_guild();
    case 'e': return cmd_guild_options();
    default:
        if (!screenshot_key(key)) bell();
    }
}

} // namespace

void cmd_party() {
    const MenuScreen screen;
    const ScopedValue open(party_mode, true);
    // The depth is read once the menu screen exists, and being declared later, this value and the
    // flag end before that screen does.
    const ScopedValue level(party_screen_level, screen_depth());
    for (;;) {
        draw_menu();
        const int key = inkey();
        if (is_leave_key(key)) return;
        obey(key);
        clear_topline_forced();
    }
}
