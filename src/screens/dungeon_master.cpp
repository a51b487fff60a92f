/*
 * Offers the dungeon master's menus, one inside another, and turns the chosen entry into a
 * request. An entry first asks for the name or text it needs, and a cancelled prompt sends
 * nothing. The top menu holds the saved screen for the whole visit, so the menus below it simply
 * draw over it and return to the one above.
 */
#include "screens/dungeon_master.h"

#include "console/menu_screen.h"
#include "console/prompts.h"
#include "core/colours.h"
#include "dialogs/chat_line.h"
#include "dialogs/pager.h"
#include "model/listing.h"
#include "net/senders.h"
#include "net/transfers.h"
#include "screens/key_menu.h"
#include "screens/master_levels.h"
#include "screens/master_record.h"
#include "screens/master_summoning.h"
#include "script/host.h"

#include <optional>
#include <string>

namespace {

// The action letter travels as the record's one number and the name as its text, so a new player
// command needs just another letter here.
void act_on_player(char action) {
    if (const auto name = get_string("Enter player name:", 15)) send_record(MASTER_CMD_PLAYER, {action}, *name);
}

void broadcast() {
    // The message takes the place that the name has in the other player commands, with 'B' telling
    // the two apart.
    if (const auto text = get_string("Message:", 69)) send_record(MASTER_CMD_PLAYER, {'B'}, with_typed_colours(*text));
}

void cmd_master_aux_player() {
    // The eight entries fill rows 4 to 11, which leaves row 12 empty above the prompt.
    run_menu({.title = "Player commands",
              .title_attr = TERM_BLUE,
              .prompt_row = 13,
              .entries = {
                  {"1", "Editor (offline)", [] { act_on_player('E'); }},
                  {"2", "Acquirement", [] { act_on_player('A'); }},
                  {"3", "Invoke wrath", [] { act_on_player('k'); }},
                  {"4", "Static player", [] { act_on_player('S'); }},
                  {"5", "Unstatic player", [] { act_on_player('U'); }},
                  {"6", "Delete player", [] { act_on_player('r'); }},
                  {"7", "Telekinesis", [] { act_on_player('t'); }},
                  {"8", "Broadcast", broadcast},
              }});
}

std::optional<std::string> ask_script_line() { return get_string("Script> ", 80); }

void cmd_script_exec() {
    // Sends the line to the server, whereas the local command below hands the same kind of line to
    // this client's own Lua.
    if (const auto line = ask_script_line()) Send_master(MASTER_CMD_SCRIPT, *line);
}

void cmd_script_exec_local() {
    if (const auto line = ask_script_line()) exec_lua(*line);
}

void cmd_script_upload() {
    if (const auto name = get_string("Script name: ", 30)) remote_update(*name);
}

void cmd_master_aux_system() {
    run_menu({.title = "System commands",
              .title_attr = TERM_BLUE,
              .prompt_row = 12,
              .quit_key = QuitKey::is_ignored,
              .entries = {
                  {"1", "View quellor.log", [] { peruse_file(SPECIAL_LINE_SERVER_LOG); }},
                  {"2", "View quellor.rfe", [] { peruse_file(SPECIAL_LINE_RFE_LOG); }},
                  {.keys = "e", .label = "Execute script command", .action = cmd_script_exec, .set_apart = true},
                  {"u", "Upload script file", cmd_script_upload},
                  {"c", "Execute local script command", cmd_script_exec_local},
              }});
}

} // namespace

void cmd_master() {
    const MenuScreen screen;
    run_menu({.title = "Dungeon Master commands",
              .prompt_row = 14,
              .quit_key = QuitKey::is_ignored,
              .entries = {
                  {"1", "Level Commands", cmd_master_aux_level},
                  {"2", "Building Commands", cmd_master_aux_build},
                  {"3", "Summoning Commands", cmd_master_aux_summon},
                  {"4", "Generation Commands", cmd_master_aux_generate},
                  {"5", "Player Commands", cmd_master_aux_player},
                  {"6", "System Commands", cmd_master_aux_system},
              }});
}
