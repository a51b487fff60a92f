/*
 * Maps each command key to a function and runs the one that belongs to command_cmd. The table is
 * constant and is searched from the top for every command, and a key without a row goes to
 * cmd_raw_key instead. Adding a command therefore means adding one row, with a key that no other
 * row uses.
 */
#include "session/command_table.h"

#include "audio/sound.h"
#include "commands/direction_commands.h"
#include "commands/item_commands.h"
#include "commands/looking.h"
#include "commands/map_viewer.h"
#include "commands/overlays.h"
#include "commands/simple_commands.h"
#include "console/keymap.h"
#include "console/targeting.h"
#include "core/idle_hooks.h"
#include "dialogs/chat_line.h"
#include "dialogs/inscribing.h"
#include "dialogs/message_history.h"
#include "files/screenshot.h"
#include "magic/activation.h"
#include "screens/dungeon_master.h"
#include "screens/house.h"
#include "screens/knowledge.h"
#include "screens/lagometer.h"
#include "screens/party.h"
#include "screens/sheet.h"
#include "screens/skills.h"
#include "settings/inscription_editor.h"
#include "settings/macro_menu.h"
#include "settings/mixer.h"
#include "settings/options_menu.h"
#include "term/keys.h"

#include <algorithm>

namespace {

// The function takes no arguments and returns nothing, so whatever a command needs must be fixed
// in its row. Commands that do not fit this shape are wrapped in a lambda, as cmd_map is to pass
// MAP_OF_LEVEL. Such a lambda must not capture anything, or it would not convert to a plain
// function pointer.
struct Command {
    int key;
    void (*run)();
};

/// By the keys of the original key set; the rogue-like set is a keymap in front of this table.
constexpr Command COMMANDS[]{
    // Moving and acting on the map.
    {';', cmd_walk},
    {'.', cmd_run},
    {',', cmd_stay},
    {'g', cmd_stay},
    {'R', cmd_rest},
    {'<', cmd_go_up},
    {'>', cmd_go_down},
    {'+', cmd_tunnel},
    {'o', cmd_open},
    {'c', cmd_close},
    {'B', cmd_bash},
    {'D', cmd_disarm},
    {ctrl('S'), cmd_spike},
    {'s', cmd_search},
    {'S', cmd_toggle_search},
    {'_', cmd_sip},
    {'h', cmd_purchase_house},

    // Fighting and abilities.
    {'*', [] { cmd_target(); }},
    {'(', cmd_target_friendly},
    {'f', cmd_fire},
    {'v', cmd_throw},
    {'j', cmd_steal},
    {'m', do_cmd_activate_skill},
    {'U', cmd_ghost},
    {'V', cmd_cloak},
    {'p', cmd_telekinesis},

    // Using items.
    {'/', cmd_all_in_one},
    {'E', cmd_eat},
    {'q', cmd_quaff},
    {'r', cmd_read_scroll},
    {'u', cmd_use_staff},
    {'a', cmd_aim_wand},
    {'z', cmd_zap_rod},
    {'A', cmd_activate},
    {'F', cmd_refill},
    {'b', cmd_browse},

    // The pack and the equipment.
    {'i', cmd_inven},
    {'e', cmd_equip},
    {'I', cmd_observe},
    {'w', cmd_wield},
    {'W', cmd_wield2},
    {'t', cmd_take_off},
    {'x', cmd_swap},
    {'d', cmd_drop},
    {'$', cmd_drop_gold},
    {'k', cmd_destroy},
    {'K', cmd_force_stack},
    {'{', cmd_inscribe},
    {'}', cmd_uninscribe},
    {'H', cmd_apply_autoins},

    // Finding things out.
    {'l', cmd_look},
    {'L', cmd_locate},
    {'M', [] { cmd_map(MAP_OF_LEVEL); }},
    {'C', cmd_character},
    {'G', do_cmd_skill},
    {'~', cmd_check_misc},
    {'|', cmd_uniques},
    {'#', cmd_high_scores},
    {'?', cmd_help},
    {ctrl('P'), do_cmd_messages},
    {'\t', cmd_lagometer},

    // Other players.
    {':', cmd_message},
    {ctrl('O'), do_cmd_messages_chatonly},
    {'P', cmd_party},
    {'@', cmd_players},
    {'\'', cmd_player_equip},
    {'!', cmd_BBS},
    {']', cmd_master},

    // Settings.
    {'=', do_cmd_options},
    {'%', interact_macros},
    {'&', auto_inscriptions},
    {'"', cmd_load_pref},
    {ctrl('U'), interact_audio},
    {ctrl('C'), toggle_music},
    {ctrl('N'), toggle_audio},

    // The session.
    {' ', cmd_clear_actions},
    {')', cmd_clear_buffer},
    {ctrl('R'), cmd_redraw},
    {KEY_SCREENSHOT, [] { xhtml_screenshot(); }},
    {'Q', cmd_suicide},
    {KEY_QUIT, cmd_quit},

    // What a macro has left over when a prompt that it meant to answer did not come.
    {'\r', func_nothing},
    {ESCAPE, func_nothing},
    {'-', func_nothing},
};

} // namespace

void process_command() {
    // Compares only the key of each row and stops at the first match, so a second row with the
    // same key would never run. Upper and lower case are different keys: 'w' finds cmd_wield, 'W'
    // finds cmd_wield2. Several keys may share one function, as ',' and 'g' do.
    const auto command = std::ranges::find(COMMANDS, command_cmd, &Command::key);
    // A failed search yields the end of the table, which must not be dereferenced.
    if (command != std::end(COMMANDS)) {
        command->run();
    } else {
        // Reached by keys such as 'y' that no row names. The rows with func_nothing exist to keep
        // their keys from coming here.
        cmd_raw_key(command_cmd);
    }
}
