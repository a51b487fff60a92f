/*
 * Shows the guild's configuration and lets the guild master change it by single keys. The loop
 * redraws everything, waits for a key and obeys it, so it shows the guild data as they stand at
 * each redraw. Orders send requests and leave the local data alone. Two shared values tell other
 * code that the screen is open and at what depth.
 */
#include "screens/guild.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/labels.h"
#include "console/menu_screen.h"
#include "console/print.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "model/party.h"
#include "net/senders.h"
#include "term/saved_screens.h"
#include "term/term.h"
#include "view/party_status.h"

#include <cstdint>
#include <string_view>

namespace {

enum { GUILD_CONFIG_FLAGS, GUILD_CONFIG_MIN_LEVEL, GUILD_CONFIG_ADDER };

// Flips one bit and sends the whole set: flags of 6 with flag 2 give 4. Until guild.flags is
// updated, a second press sends the same value again.
void toggle(uint32_t flag) { Send_guild_config(GUILD_CONFIG_FLAGS, guild.flags ^ flag, ""); }

void set_minimum_level() {
    if (const auto level = get_string("Specify new minimum level: ", 4, "0")) {
        Send_guild_config(GUILD_CONFIG_MIN_LEVEL, leading_number(*level), "");
    }
}

void add_or_remove_adder() {
    if (const auto name = get_string("Specify player name: ", 20)) Send_guild_config(GUILD_CONFIG_ADDER, -1, *name);
}

struct Order {
    char key;
    std::string_view label;
    void (*give)();
};

constexpr Order MASTER_ORDERS[]{
    {'1', "Toggle 'enable-adders' flag", [] { toggle(GUILD_FLAG_ADDERS); }},
    {'2', "Toggle 'auto-re-add' flag", [] { toggle(GUILD_FLAG_AUTOREADD); }},
    {'3', "Set minimum level required to join the guild", set_minimum_level},
    {'4', "Add/remove 'adders' who may add players in your stead", add_or_remove_adder},
};

void draw_orders() {
    // The four orders take rows 16 to 19; a sixth would run into the prompt on row 21.
    int row = 16;
    for (const Order& order : MASTER_ORDERS) put_str(menu_entry(order.key, 'U', order.label), row++, 5);
}

void draw_screen() {
    Term_clear();
    c_put_str(TERM_L_UMBER, "============== Guild configuration ===============", 0, 0);
    if (guild_info.name.empty()) {
        c_put_str(TERM_L_UMBER, "You are not in a guild.", 2, 5);
    } else {
        display_guild_config();
        if (guild_master) draw_orders();
    }
    put_str("Command: ", 21, 0);
}

void obey(int key) {
    for (const Order& order : MASTER_ORDERS) {
        // For anyone but the guild master the order keys count as unknown and ring the bell.
        if (guild_master && key == order.key) return order.give();
    }
    if (!screenshot_key(key)) bell();
}

} // namespace

void cmd_guild_options() {
    const MenuScreen screen;
    const ScopedValue open(guildcfg_mode, true);
    // Taken after the MenuScreen is made, so that the depth includes it.
    const ScopedValue level(guildcfg_screen_level, screen_depth());
    for (;;) {
        draw_screen();
        const int key = inkey();
        if (is_leave_key(key)) return;
        obey(key);
        clear_topline_forced();
    }
}
